#pragma once
// The adjustments dialog `TfrmMensagemAjustes`: the list of the employees an
// initial S-2240 run left without a harmful agent, their reasons ("Motivos"
// in the eSocial alert) and its printout through the report engine, grouped
// by client. The S-2240 run fills and shows it.

#include "esocial/GeraS2240.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QLabel;
class QPushButton;
class QTableWidget;
namespace zk::data {
class Connection;
}
namespace zk::report {
class PreparedReport;
}

class TfrmMensagemAjustes : public QDialog {
    Q_OBJECT
public:
    TfrmMensagemAjustes(zk::data::Connection& c, QWidget* parent = nullptr);

    // The employee list (mdListaEmpregados), shown in the order given.
    void defineEmpregados(const QVector<eSocial::EmpregadoSemAgente>& lista);
    const QVector<eSocial::EmpregadoSemAgente>& empregados() const { return m_lista; }

    // "Motivos" of the current row in the eSocial alert.
    void mostraMotivos();
    // The report of the list, titled by the title label (TituloRel) and
    // grouped by the client's name (RazaoSocialCli).
    zk::report::PreparedReport relatorio() const;
    void imprime();

    QLabel* lTituloManut;
    QTableWidget* dbgEmpregados;
    QPushButton* bbImprimir;
    QPushButton* bbSair;

private:
    zk::data::Connection& m_c;
    QVector<eSocial::EmpregadoSemAgente> m_lista;
};
