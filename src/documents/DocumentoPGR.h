#pragma once
// The PGR document of one print, from a passed check to prepared pages:
// the memory tables, the variables' context (rows read once, the rich
// texts with their placeholders replaced), the pictures, the pre-annex
// pages and the annex texts, all read before the layout; then the pages of
// the option set laid out with the page rules, and the delivery protocols.
// Rules only: the assistant shows the result in the shared preview.

#include "documents/BandasPGR.h"
#include "documents/ImpressaoPGR.h"
#include "platform/report/PreparedReport.h"

#include <memory>

namespace DocumentoPGR {

using zk::data::Connection;

// The preview titles of the document and of its delivery protocols (two
// blanks before "PCMSO" in the combined one, as the clinics know it).
inline const QString kTituloImpressao = QStringLiteral("Impressão do PGR");
inline const QString kTituloProtocolo = QStringLiteral("Protocolo de entrega do PGR");
inline const QString kTituloProtocoloPCMSO_PGR = QStringLiteral("Protocolo de entrega do  PCMSO/PGR");

struct Documento {
    DadosPGR::Dados dados;
    VariaveisPGR::Contexto ctx;
    BandasPGR::Entrada entrada; // points at dados and ctx
    QStringList paginas; // the template pages that print
    // The pre-annexes' refusal (title "Erro"): a missing file, one over the
    // page limit, or one that cannot be read or drawn; nothing prints.
    QString recusa;
    QStringList avisos; // kept for the callers; a PGR print reports none
};

// `base` carries the assistant's values (options, captions, dates, counts);
// the rest is read here: the revision printed is `v.idPGR` (ImpressaoPGR::
// Pedido chooses it by base year, id or the latest), its caption, its rows
// of the revision control list and, for an older revision, its own period.
// Throws zk::Error for a plan item without a period.
std::unique_ptr<Documento> prepara(Connection& c, const ImpressaoPGR::Pedido& p, const ImpressaoPGR::Verificacao& v,
    const VariaveisPGR::Contexto& base, int idEmpresa, int idUsuario, const QString& elaborador,
    const QString& engenheiro, const QString& tecnico, const zk::Progresso& progresso = {});

// The pages laid out. The contents page shows `d.entrada.sumario`; with
// `d.entrada.gravacao` set the build records its lines there, emptied first.
zk::report::PreparedReport monta(Documento& d);

// "frxProtocoloPGR", or "frxProtocoloPCMSO_PGR" with the PCMSO. The
// protocols read the variables alone, so the PCMSO print gives its own
// context (caminhoPCMSO and its period set) without a PGR document.
zk::report::PreparedReport protocolo(const VariaveisPGR::Contexto& ctx, bool comPCMSO);
// kTituloProtocoloPCMSO_PGR or kTituloProtocolo.
QString tituloProtocolo(bool comPCMSO);

} // namespace DocumentoPGR
