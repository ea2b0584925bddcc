#pragma once
// The event panel's reader items and report buttons: "Visualizar XML",
// "Visualiza XML de ENVIO" and "Visualiza XML de RETORNO e possíveis
// SOLUÇÕES" open the XML reader on the current row; "Listar Histórico
// (protocolo)" and "Faturar" print the ticked events. The panel calls
// liga() once its menu and buttons exist.

#include "esocial/RelatoriosPainel.h"
#include "platform/report/PreparedReport.h"
#include "registry/employees/CATEmpregado.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class TfrmeSocial;

namespace painelRelatorios {

// The clinic's header of the three listings: its name, address,
// postcode-city-state and telephone, and its logo in memory.
struct Cabecalho {
    CATEmpregado::Clinica clinica;
    QByteArray logotipo;
};

// "LISTAGEM DE PROTOCOLOS DE ENVIO" and "FATURAMENTO DO ESOCIAL" over the rows.
zk::report::PreparedReport relatorioProtocolos(
    const std::vector<eSocial::LinhaHistorico>& linhas, const Cabecalho& cab, const QDateTime& agora = {});
zk::report::PreparedReport relatorioFatura(
    const std::vector<eSocial::LinhaHistorico>& linhas, const Cabecalho& cab, const QDateTime& agora = {});

// "LISTAGEM DE DADOS DO ASO PARA GERAÇÃO EXTERNA DO ESOCIAL": per
// certificate its data and, under it, its exams (`exames` by ID_FICHA).
zk::report::PreparedReport relatorioDadosAso(const std::vector<eSocial::DadosAso>& linhas,
    const std::map<int, std::vector<eSocial::ExameAso>>& exames, const QString& periodo, const Cabecalho& cab,
    const QDateTime& agora = {});

} // namespace painelRelatorios

class PainelRelatorios {
public:
    static void liga(TfrmeSocial& p);

    static void visualizaXML(TfrmeSocial& p);
    static void visualizaXMLEnvio(TfrmeSocial& p);
    static void visualizaXMLRetorno(TfrmeSocial& p);
    static void bbHistoricoClick(TfrmeSocial& p);
    static void bbFaturarClick(TfrmeSocial& p);
    static void bbListaDadosASOClick(TfrmeSocial& p);
    // "Empregados" of the "Cadastros" page through the employee registry's
    // own opener (the financial-status alert, the client's PCMSO
    // adjustments), its selection button hidden.
    static void bbCadEmpClick(TfrmeSocial& p);

private:
    static painelRelatorios::Cabecalho cabecalho(TfrmeSocial& p);
    static void imprimeMarcados(TfrmeSocial& p, const QString& titulo,
        const std::function<zk::report::PreparedReport(eSocial::Evento, const std::vector<int>&)>& monta);
    // The current row's key on the active event page; 0 when none.
    static int linhaAtual(TfrmeSocial& p);
    static void abreLeitor(TfrmeSocial& p, const QString& xml, bool ajuda);
    static void abreDoEvento(TfrmeSocial& p, int l, const QString& coluna, const QString& vazio, bool ajuda);
};
