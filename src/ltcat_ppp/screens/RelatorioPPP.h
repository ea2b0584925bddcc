#pragma once
// The PPP's screens:
// - `TfrmRelatorioPPP` ("Relatório do PPP"): the dismissed (or all)
//   employees of the selected client, ticked and printed after the
//   confirmation `TfrmRelatorioPPPSel`;
// - `ProcessaPPP::processa`: the PPP of a list of employees in the shared
//   preview ("Relatório DO PPP"), the routine lent as the service
//   "PPP.ProcessarPPP" to the record print dispatcher and the dismissed list.
// Right 140 is checked by the opener and again by the routine.

#include "ltcat_ppp/RelatorioPpp.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

namespace ProcessaPPP {

inline constexpr const char* kSemDireito = "Acesso negado";
// The PPP of `empregados` (emission `emissao`, invalid: today); false when
// refused or failed.
bool processa(TDMBase& dm, const QList<RelatorioPpp::Par>& empregados, const QDate& emissao, QWidget* pai);
// Registers the service "PPP.ProcessarPPP".
void registraServico();

} // namespace ProcessaPPP

class TfrmRelatorioPPP : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelatorioPPP(TDMBase& dm, QWidget* parent = nullptr);

    // "&Imprime"; false when nothing was printed.
    bool imprime();

private:
    void processaEmpregado();

    TDMBase& m_dm;
    int m_cliente = 0;
    QString m_nomeCliente;
    QList<RelatorioPpp::Empregado> m_empregados;
    QLabel* lTituloLista = nullptr;
    QRadioButton* rbDemitidos = nullptr;
    QRadioButton* rbTodos = nullptr;
    QLineEdit* edProcurar = nullptr;
    zk::grid::DateEdit* dtEmissao = nullptr;
    QTableWidget* dbgEmpregados = nullptr;
};

class TfrmRelatorioPPPSel : public QDialog {
    Q_OBJECT
public:
    TfrmRelatorioPPPSel(const QList<RelatorioPpp::Empregado>& selecionados, QWidget* parent = nullptr);
};
