#pragma once
// "VELMORAWORK - Lista de Atendimento" (TfrmEmpregadoListaChamada): the
// medical records of a day, one row per exam, rebuilt by
// Geral::ProcessaListaChamada at every refresh. Managed mode (the menu's
// opening with GERENCIAR_LISTA_ATENDIMENTO > 0) is a ready-for-attendance
// board with a "Pronto" check per row; otherwise a double click opens the
// row's record in the editor. The opener says the mode through the
// property "listaGerenciada" (true from the menu).

#include "medical_record/ListaAtendimento.h"
#include "platform/report/PreparedReport.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmEmpregadoListaChamada : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpregadoListaChamada(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmEmpregadoListaChamada() override;

    // Opening: the mode, today's date, the list under "Todos".
    void inicia();
    void atualiza(); // rebuild and read again
    bool gerenciada() const { return m_gerenciada; }
    const QVector<ListaAtendimento::Linha>& linhas() const { return m_linhas; }
    void clicaPronto(int linha);
    void abreFicha(int linha);
    // "clique aqui para visualizar o PCMSO": the current row's scope group in
    // the right-hand panel, shown or hidden.
    void alternaPCMSO();
    // The printout of the rows shown (grouped by physician in that order).
    zk::report::PreparedReport relatorio() const;

    zk::grid::DateEdit* dtData = nullptr;
    QButtonGroup* rgOrdem = nullptr;
    QButtonGroup* rgMostrar = nullptr;
    QLineEdit* edProcura = nullptr;
    QTableWidget* grdLista = nullptr;
    QPushButton* bbAtualiza = nullptr;
    QPushButton* bbPCMSO = nullptr;
    QPushButton* bbImprime = nullptr;
    QWidget* pnlPCMSO = nullptr;
    QLabel* lFormatacao = nullptr;
    QLabel* lClientePCMSO = nullptr;
    QLabel* lEmpregadoPCMSO = nullptr;
    QLabel* lSetorPCMSO = nullptr;
    QLabel* lFuncaoPCMSO = nullptr;
    QListWidget* lbRiscos = nullptr;
    QListWidget* lbExames = nullptr;
    QPushButton* bbFecha = nullptr;

    enum Coluna {
        cItem,
        cPronto,
        cStatus,
        cCodigo,
        cNome,
        cCliente,
        cSetor,
        cFuncao,
        cExame,
        cMedico,
        cFicha,
        cAtendente,
        cHora,
        cAvulso,
        cHoraCadastro,
        cHoraLiberar,
        cHoraAtendimento,
        cColunas
    };

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void mostra();
    void procura(const QString& texto);
    TDMBase& m_dm;
    bool m_iniciada = false;
    bool m_gerenciada = false;
    int m_clienteAntigo = 0;
    QVector<ListaAtendimento::Linha> m_linhas;
};
