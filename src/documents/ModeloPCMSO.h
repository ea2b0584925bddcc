#pragma once
// The PCMSO document as a report: the template frxGeralPCMSO with its pages
// chosen, its variables (VariaveisPCMSO.h) and the page rules of
// frxGeralPCMSOBeforePrint as the engine's handlers (pictures, colours,
// shown and hidden objects, the schedule cells, the per-group triggers and
// the table-of-contents lines), and the two delivery protocols. The data are
// the prepared tables, given by their report data set names; the planning
// group's own tables are refilled through `posicionaGrupo` as its header
// prints.

#include "documents/PaginasPCMSO.h"
#include "documents/Sumario.h"
#include "documents/VariaveisPCMSO.h"
#include "platform/report/DataSource.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Template.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ModeloPCMSO {

// Titles of the preview windows.
inline const QString kTituloDocumento = QStringLiteral("Plano Anual do PCMSO");
inline const QString kTituloProtocolo = QStringLiteral("Protocolo de entrega do PCMSO");

using Conjuntos = std::vector<std::pair<QString, std::shared_ptr<zk::report::DataSource>>>;

struct Entrada {
    PaginasPCMSO::Paginas paginas;
    bool mostraMes13 = false; // the programme runs over more than 12 months
    // Report data sets by name (frxdsEscopo, frxdsFuncoes, frxdsExames,
    // frxdsRiscos, frxDanos, frxdsPossiveisDanosSetor, frxdsFicha,
    // frxdsFicha1, frxdsCalendarioVacinacao, frxdsListagemEmpregados,
    // frxSubContratada, frdsPDFs, frxNR7, frxdsBiografiaPCMSO,
    // frxRevisoesPCMSO, frxdsIntroducao (TEXTO, TITULO_SUMARIO),
    // frxdsInfAdic (IdAnexo), frxdsCronograma (DESCRICAO, DATA_INICIAL,
    // DATA_FINAL)). frxdsSumario and the one-row frxdsConfiguracao are set
    // here.
    Conjuntos conjuntos;
    // Refills the group's tables for frxdsEscopo's row and returns its
    // periodicity text.
    std::function<QString(int linha)> posicionaGrupo;
    // The lines the contents page prints (read before the print).
    QVector<Sumario::Linha> sumario;
    // "Gerar Sumario": the lines this print records, emptied first.
    QVector<Sumario::Linha>* gravacao = nullptr;
};

// The template with the pages of `paginas` shown and the rest hidden.
zk::report::Template modelo(const PaginasPCMSO::Paginas& paginas);
// Every page, band and object name the rules use.
QStringList nomesUsados();

// The prepared document. Recording happens in this one build.
zk::report::PreparedReport relatorio(const Contexto& ctx, Entrada& e);

// The delivery protocol: frxProtocoloPCMSO, or frxProtocoloPCMSO2 when
// `resumido`; the clinic's logo when MOSTRAR_LOGOTIPO_OUTROS_REL is 1.
zk::report::PreparedReport protocolo(const Contexto& ctx, bool resumido);

// The PCMSO lines by the object that prints; `tituloIntroducao` is the
// summary title of the pre-introduction printing. True when a line was
// noted. Each once-only line is kept by the recorder's flags.
class GravacaoPCMSO {
public:
    explicit GravacaoPCMSO(QVector<Sumario::Linha>& destino)
        : m_g(destino)
    {
    }
    bool antesDoObjeto(const QString& objeto, int pagina, bool fixo, const QString& tituloIntroducao = {});
    void bandaImpressa(int pagina) { m_g.bandaImpressa(pagina); }
    int contadorAnexos() const { return m_anexos; }

private:
    Sumario::Gravacao m_g;
    bool m_textoPadrao = false, m_listagem = false, m_cronograma = false;
    int m_anexos = 0;
};

// The colour cell of a risk row by its letter ("Q", "F", "B", "E", "X";
// another letter: navy for "MECÂNICO/ACIDENTE", white otherwise) and the
// risk heading's font and fill by its group name.
QColor corRisco(const QString& idRisco, const QString& nomeRisco);
std::pair<QColor, QColor> coresGrupoRisco(const QString& nomeRisco); // font, fill

} // namespace ModeloPCMSO
