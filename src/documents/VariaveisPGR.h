#pragma once
// The free variables of the PGR document and of the two delivery protocols
// (PGR alone, PCMSO and PGR together): one table from the exact,
// case-sensitive name a template writes in square brackets to the rule
// that answers it. Every rule reads the prepared context (rows read once
// before the print, the assistant's values, the current rows of the
// document's tables); nothing is queried per object.
//
// An answer is a value (text, a date, a number), empty text, or no answer
// (nullopt: the engine prints nothing). Answers are literal text. The only
// state between requests is that of the CIPA page: the member counts asked
// add up until its total is asked, so that page asks the four counts first.

#include "documents/Assistente.h"
#include "documents/DadosPGR.h"
#include "documents/MapaRiscoPGR.h"
#include "documents/TabelaSESMT.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace zk::data {
class Connection;
}

namespace VariaveisPGR {

using Linha = QVariantMap;

struct Contexto {
    // Rows read once for the print.
    Linha clinica; // CLINICA of the selected company
    QString cidadeClinica; // its city's name
    Linha cliente; // CLIENTE
    QString cidadeCliente;
    Linha cnae; // CNAE of the client's code; empty when none
    Linha parametros; // PARAMETROS of the company and user
    Linha parametrosGerais; // PARAMETROS_GERAIS
    // Active professionals chosen by name: "Engenheiro/Técnico" list, the
    // safety engineer and the safety technician of the signatures.
    Linha elaborador, engenheiro, tecnico;
    // Members of the committee by grade and head count (effective, substitutes).
    int cipaEfetivosGrau = 0, cipaSuplentesGrau = 0;
    SESMT::Dimensionamento sesmt;
    // Rich texts as RTF, their placeholders already replaced.
    QString rtfIntroducao, rtfTextoPadrao, rtfConclusao;

    // The assistant.
    const Assistente::Opcoes* opcoes = nullptr;
    QString razaoSocialLicenciada;
    QDate dataAtual;
    QString legendaCliente; // pCliente
    QString inscricaoEstadual, emailCliente, pgrUltimaRevisao;
    QString legendaPeriodo; // pPeriodoPPRA_PCMSO
    QString qtdFunc, qtdFem, qtdMasc, qtdMen; // the count fields as typed
    QDate dataIni, dataFim; // programme period
    QDate dataIniPGR, dataFimPGR, dataAETIni, dataAETFim, dataElaboracaoPGR, dataVisita;
    QString elaboradoAlterado; // "A": an alteration
    bool paginaPGRAtiva = true;
    bool varianteAzul = false, varianteLilas = false;
    QStringList mesesCronograma; // Mes1..Mes13
    // The combined protocol printed from the PCMSO: its period.
    bool caminhoPCMSO = false;
    QDate pcmsoIni, pcmsoFim;

    // Current rows while the pages print (null when none).
    const DadosPGR::LinhaInventario* inventario = nullptr;
    const DadosPGR::LinhaPlano* plano = nullptr;
    const DadosPGR::LinhaGenerica* generica = nullptr;
    const MapaRiscoPGR::AgentesRisco* agentes = nullptr;
    QHash<int, QString> efeitosAgente; // AGENTE.EFEITOS_NO_ORGANISMO by agent
    int totMasculino = 0, totFeminino = 0, totGeral = 0; // of the sector printed
    QString anexo; // the annex text printed

    bool marcada(const char* chave) const;
};

// Reads the rows of the context for a client and company; the assistant's
// values are left for the caller. `engenheiro`, `tecnico` and `elaborador`
// are names of professionals.
void carrega(zk::data::Connection& c, Contexto& ctx, int idCliente, int idEmpresa, int idUsuario,
    const QString& elaborador, const QString& engenheiro, const QString& tecnico);

// A stored rich text (RTF or plain) as RTF with "<<<CLIENTE>>>" and
// "<<<ENDERECO_CLI>>>" replaced on the parsed document; the stored text is
// not changed.
QString textoRico(zk::data::Connection& c, int idCliente, const QByteArray& armazenado);

class Resolvedor {
public:
    explicit Resolvedor(const Contexto& ctx);
    std::optional<QVariant> frxGeralGetValue(const QString& nome);
    // Objects shown (true) or hidden by the answers: the signatures, the
    // CIPA page's note.
    const QHash<QString, bool>& visibilidades() const { return m_vis; }
    // Every name the table knows.
    static QStringList nomes();

    const Contexto& ctx;
    int TotalCIPA = 0, TotalCIPAEspecial = 0, TipoCIPAPCMAT = 0;
    QHash<QString, bool> m_vis;
    const Linha* profissional = nullptr;
};

} // namespace VariaveisPGR
