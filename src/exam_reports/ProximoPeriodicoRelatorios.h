#pragma once
// The printed outputs of the next-periodic report and of the
// complementary-exam programming, laid out on the templates shipped with the
// folder: the grouped and analytic lists with their convocation and
// control-audiometry pages, the company summary, the complementary listing,
// the values report, and the programming's grouped reports and analytic
// grid. Database reads are the clinic's row and the clients' cities; a
// broken template throws zk::Error.

#include "exam_reports/ProgExCompSelecao.h"
#include "exam_reports/ProximoPeriodicoListagem.h"
#include "exam_reports/ProximoPeriodicoSelecao.h"
#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

namespace RelatoriosExames {

// What every page names of the clinic and of the day.
struct Impressao {
    QString nomeEmpresa; // CLINICA.RAZAO_SOCIAL
    QString endereco; // address-district
    QString cepCidadeEstado;
    QString telefone; // "FONE: ..."
    QString telefoneEmpresa; // CLINICA.TELEFONE alone
    QString empresaCompleta; // name, address, district, city, state (programming's convocation)
    QByteArray logotipo; // JPEG; empty: none printed
    QDate hoje; // TDMBase.Data_Atual
    QDateTime agora; // [Date] and [Time]; invalid: the clock
    QHash<int, QString> cidades; // client id -> city name
};

// The clinic's row of the company and the logo when the operator's
// parameters print it; the cities of the clients given.
Impressao impressao(zk::data::Connection& c, int idEmpresa, int idUsuario, const QList<int>& clientes);

namespace ProxPeriodico {

struct Saida {
    Filtro filtro;
    bool convocacao = false; // the convocation page
    bool audiometria = false; // the control-audiometry page
    bool ocultarValores = false; // the listing shows ticks instead of prices
    QString horarioExpediente;
};

QString tituloLista(Ordem ordem);
// The grouped list (orders 0..2) or the analytic list (order 3).
zk::report::PreparedReport relatorioLista(const Resultado& r, const Saida& s, const Impressao& imp);
zk::report::PreparedReport relatorioEmpresas(const Resultado& r, const Saida& s, const Impressao& imp);
zk::report::PreparedReport relatorioListagem(const Listagem& l, const Saida& s, const Impressao& imp);
zk::report::PreparedReport relatorioValores(
    const Resultado& r, const Listagem& l, const Saida& s, const Impressao& imp);

} // namespace ProxPeriodico

namespace ProgExComp {

struct Saida {
    Agrupar agrupar = Agrupar::Empregado;
    bool convocacao = false;
    bool mostraValores = false;
    bool analitico = false;
    QString dataHora; // the appointment's date and time, as typed
    int idCliente = 0; // the screen's client: its city closes the convocation
};

QString titulo(const Saida& s);
zk::report::PreparedReport relatorio(const Resultado& r, const Saida& s, const Impressao& imp);

} // namespace ProgExComp

} // namespace RelatoriosExames
