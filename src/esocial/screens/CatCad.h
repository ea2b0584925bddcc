#pragma once
// `TfrmCatCad` ("Manutenção da CAT"): the work-accident communication of one
// employee, the S-2210 row the CAT tab hands over (Chaves::FormularioCAT: its
// header values and the altered event's key). The form edits the
// values it holds (no transaction is open while it waits) in six tabs, looks
// the codes up in the eSocial tables, and on "&Grava" runs the checks in
// order (CatCad::valida: the message, its tab and the focus on its control)
// and writes the row in one transaction; a failed write shows "A gravação da
// CAT gerou erro. Tente outra vez !!!" and keeps what was typed. "&Cancela"
// and the close button leave the stored row as it was.

#include <QDialog>
#include <QHash>
#include <QVariantMap>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class TDMBase;

class TfrmCatCad : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCatCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmCatCad() override;

    // What the opener hands over, before the form shows.
    void inicia(const QVariantMap& cabecalho, int idCodigo, const QString& linhaEmpregado);

    // The values as typed, by column (CatCad's form of them), and the values
    // shown with their code descriptions.
    QVariantMap valores() const;
    void mostra(const QVariantMap& cat);
    void grava(); // "&Grava"
    // The state the municipality picker was last opened for.
    QString UFCat;

    // Controls by column, and the picker buttons by their names.
    QWidget* campo(const QString& coluna) const { return m_campos.value(coluna); }
    QPushButton* botaoSeletor(const QString& nome) const;
    QLabel *lTitulo, *pEmpregado;
    QTabWidget* pcCAT;
    QGroupBox *gbTabela14, *gbTabela15;
    QPushButton *bbGrava, *bbCancela, *bbFecha;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void monta();
    void descreve(const QString& coluna);
    void escolhe(const QString& coluna, const std::optional<QString>& codigo, bool avanca);
    void liberaPaineisAgente();
    QWidget* caixaCodigo(class Formulario& f, const QString& coluna, const QString& rotulo, const QString& botao,
        bool memo, const std::function<void()>& abre, int comprimento = 9, bool soDigitos = true);

    TDMBase& m_dm;
    bool m_iniciado = false;
    int m_idCodigo = 0;
    QVariantMap m_cabecalho;
    QVariantMap m_carregada;
    QHash<QString, QWidget*> m_campos;
    QHash<QString, QWidget*> m_descricoes;
    QHash<QString, QPushButton*> m_botoes;
    QSpinBox *m_horas = nullptr, *m_minutos = nullptr;
};
