#pragma once
// "Setores Usados na Formatação": the sectors whose groups of the base year
// link a function, so that the employee registry picks the employee's
// sector. Takes the function and the base year (Chaves::SetoresDaFormatacao)
// and lists the selected client's sectors; a double click or Enter on the
// list chooses the sector (saida()) and closes. With no sector to list it
// says so and does not open. Opened through its key by the employee registry.

#include "core/screens/chaves/ChavesPcmso.h"
#include "pcmso/GruposPCMSO.h"

#include <QDialog>

class TDMBase;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfrmSetoresClienteConsFormatacao : public QDialog {
    Q_OBJECT
public:
    TfrmSetoresClienteConsFormatacao(TDMBase& dm, const Chaves::FuncaoNoAnoBase& funcao, QWidget* parent = nullptr);
    // The sector chosen; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

    QLabel* lCliente;
    QComboBox* cbProcura;
    QLineEdit* edtPesquisa;
    QCheckBox* cbSim;
    QCheckBox* cbQualquer;
    QTableWidget* dbgManut;
    QLabel* lFormatacao;
    QPushButton* LMDButton1;

    // Lists the rows; shows the message and closes at once when there are none.
    int exec() override;
    // The row chosen: hands its sector over and closes.
    void seleciona();
    // The list again, without the typed text (a change of "Procura por:",
    // "Sim" or "Qualquer posição").
    void formaPesquisa();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pesquisa(const QString& texto);
    void mostra(const QVector<GruposPCMSO::SetorFormatacao>& linhas);
    void mostraGrupo();
    TDMBase& m_dm;
    const Chaves::FuncaoNoAnoBase m_funcao;
    QVector<GruposPCMSO::SetorFormatacao> m_linhas;
    std::optional<int> m_escolhido;
};
