#pragma once
// `TfrmCBOCad` ("Consulta da CBO - Classificação Brasileira de Ocupação"):
// the read-only occupation search opened by the function screen's "Consulta
// CBO". The list follows every change of "Texto a procurar:" (by code or
// by name, ConsultaCBO::pesquisa) and starts with every occupation whatever
// the caller typed; the family's summary, the synonyms, the working
// conditions and the training follow the current occupation. Enter in the
// search box searches again (with the item chosen now) and goes to the
// list. "&Seleção", Enter on it or on the list, or a double click hands
// back the code and the family's summary (escolha()); closing otherwise
// hands back nothing.

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QListWidget;
class TDMBase;

class TfrmCBOCad : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCBOCad(TDMBase& dm, QWidget* parent = nullptr);

    struct Escolha {
        QString cbo;
        QString descricao; // the family's summary; may be empty
    };
    const std::optional<Escolha>& escolha() const { return m_escolha; }

    // Runs the search of the current text (the box's change runs it).
    void pesquisa();
    void seleciona();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostraAtual();

    TDMBase& m_dm;
    bool m_aberta = false;
    std::optional<Escolha> m_escolha;
    QList<int> m_codInt;
    QStringList m_familias;

    QTableWidget* dbgOcupacao;
    QPlainTextEdit* dbmDescricao;
    QComboBox* cbPesquisa;
    QLineEdit* mePesquisa;
    QListWidget* dbgSinonimos;
    QPushButton* bbSeleciona;
    QPlainTextEdit* dbmCondicoes;
    QPlainTextEdit* dbmFormacao;
};
