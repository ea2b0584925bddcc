#pragma once
// The page rules of the PGR document: while the engine lays the document
// out, each band and object is handed by name (or name prefix) to one rule
// that sets its visibility, texts, colours and pictures; unknown names pass
// through. The rules read the prepared tables (DadosPGR), the pictures and
// the pre-annex pages of this run, kept in memory, and never the database.
// What a rule decides for objects printed later (a sector without risks
// hides the risk rows) is kept here and laid over each object as it prints,
// so building the document twice prints the same. A generating print
// records its table-of-contents lines by band and object name
// (Sumario::GravacaoPGR), once per build; the contents page shows the lines
// read before it.

#include "documents/DadosPGR.h"
#include "documents/MapaRiscoPGR.h"
#include "documents/MedicoesPGR.h"
#include "documents/PreAnexosPCMSO.h"
#include "documents/Sumario.h"
#include "documents/VariaveisPGR.h"
#include "pgr/ClassificacaoRisco.h"
#include "platform/report/Engine.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

#include <memory>

namespace zk::data {
class Connection;
}

namespace BandasPGR {

// The data set names of the template.
inline const QString kInventario = QStringLiteral("mdInventario");
inline const QString kPlano = QStringLiteral("mdPlanoDeAcao");
inline const QString kGenericas = QStringLiteral("mdAcoesGenericas");
inline const QString kGenericas5W2H = QStringLiteral("mdAcoesGenericas5W2H");
inline const QString kMapa = QStringLiteral("mdInventarioAgrupadoGHE");
inline const QString kAvaliacoes = QStringLiteral("mdAvaliacoes");
inline const QString kPDFs = QStringLiteral("mdPDFs");
inline const QString kAnexos = QStringLiteral("mdInfAdicSelecionadoPPRA");
inline const QString kSumario = QStringLiteral("frxdsSumarioPGR");
inline const QString kRevisoes = QStringLiteral("qPGRControleRevisao");

// The colour of a risk group by its letter ("F", "Q", "B", "E", "X") or its
// word ("FÍSICO" ... "MECÂNICO/ACIDENTE"); white for anything else.
QColor corGrupo(const QString& letra);
QColor corGrupoPalavra(const QString& palavra);

// The rating of an inventory row from AVALIA_RESULT_G, _E and _P ("1".."5";
// empty counts as "1").
struct Avaliacao {
    int gravidade = 1, exposicao = 1, probabilidade = 0; // probability from 0
    ClassificacaoRisco::Resultado resultado;
};
Avaliacao avalia(const QVariantMap& campos);

// A schedule label "MAR/2024" over two lines ("MAR\r2024").
QString legendaDuasLinhas(const QString& legenda);
// The month mark under a label: the label's "YYYYMM" between the action's
// first and last month (plain text comparison).
bool marcaMes(const QString& legenda, const QString& anoMesInicio, const QString& anoMesFim);

// The pictures of the print, read once: empty when absent or unreadable.
struct Imagens {
    QImage logoClinica; // PARAMETROS.LOGOTIPO_EMPRESA
    QImage logoCliente; // CLIENTE.LOGO_CLIENTE
    QImage assinaturaRespLegal; // CLIENTE.IMG_ASSINATURA_RESP_LEGAL
    QImage assinaturaEngenheiroParametro; // MEDICO of PARAMETROS.ENGENHEIRO_DE_SEGURANCA
    QImage assinaturaEngenheiro, assinaturaTecnico; // the names chosen in the assistant
};
// From the rows the context has read (carrega()); only active professionals sign.
Imagens leImagens(zk::data::Connection& c, const VariaveisPGR::Contexto& ctx);

// Employees not dismissed per sector: (female, male).
QHash<int, std::pair<int, int>> empregadosPorSetor(zk::data::Connection& c, int idCliente);

// The lists printed under each GHE of the inventory, read once for the
// revision: one row per item, with the AGRUPAMENTO of its GHE.
struct ListasGHE {
    QList<QVariantMap> funcoes; // Codigo, Desc_Funcao, DescAtividades; by Desc_Funcao
    QList<QVariantMap> epis; // IdEpi, Descricao, CA; by Descricao
    QList<QVariantMap> epcs; // IdEpc, Descricao; by Descricao
    QList<QVariantMap> instrumentos; // DESCRICAO; by DESCRICAO
    QList<QVariantMap> avaliacoes; // the noise, illuminance and heat measurements
    QList<QVariantMap> poeira, gases, vibracao; // the other measurement tables, their fields by name
    struct Fotos {
        std::array<QImage, 3> foto;
        std::array<QString, 3> titulo;
    };
    QHash<QString, Fotos> fotos; // by AGRUPAMENTO
};
ListasGHE leListasGHE(
    zk::data::Connection& c, const DadosPGR::Dados& d, const DadosPGR::Revisao& r, bool ocultarOcorrencia);

struct Entrada {
    const DadosPGR::Dados* dados = nullptr;
    VariaveisPGR::Contexto* ctx = nullptr;
    Imagens imagens;
    QVector<PreAnexosPCMSO::Pagina> preAnexos; // drawn by this run
    QHash<int, std::pair<int, int>> empregadosSetor;
    QStringList anexos; // the chosen annex texts, in print order
    ListasGHE listas;
    // The revision control list: ID_SEQUENCIA, DESCRICAO, DATA_REVISAO.
    QList<QVariantMap> revisoes;
    QString tituloIntroducao; // the summary title of the introduction that prints
    // The lines the contents page prints (read before the print).
    QVector<Sumario::Linha> sumario;
    // "Gerar Sumario": the lines this build records, emptied first.
    QVector<Sumario::Linha>* gravacao = nullptr;
};

class Regras {
public:
    explicit Regras(Entrada e);

    // Adds the data sets and installs the resolver and the handlers.
    void liga(zk::report::ReportData& d);

    void frxGeralBeforeBand(zk::report::BandEvent& e);
    void frxGeralBeforePrint(zk::report::ObjectEvent& e);
    void frxGeralAfterPrint(const zk::report::PrintedBand& b);

    VariaveisPGR::Resolvedor& resolvedor() { return m_res; }

private:
    const DadosPGR::LinhaInventario* inventario(const zk::report::ReportData& d) const;
    const DadosPGR::LinhaPlano* plano(const zk::report::ReportData& d) const;
    const DadosPGR::LinhaGenerica* generica(const zk::report::ReportData& d) const;
    void cabecalhoSetor(const DadosPGR::LinhaInventario& l);
    void cabecalhoGHE(const DadosPGR::LinhaInventario& l);
    void linhaRisco(zk::report::ObjectEvent& e, const DadosPGR::LinhaInventario& l);
    void mapa(const zk::report::ReportData& d);
    void logos(zk::report::ObjectEvent& e);
    void mostra(const QString& nome, bool visivel) { m_vis.insert(nome, visivel); }
    void defineTexto(const QString& nome, const QString& texto) { m_textos.insert(nome, texto); }
    void grava(const QString& nome, int pagina, zk::report::BandKind banda);

    Entrada m_e;
    VariaveisPGR::Resolvedor m_res;
    QHash<QString, bool> m_vis; // objects and bands
    QHash<QString, QString> m_textos;
    QHash<QString, QString> m_filhos; // band -> child band
    MapaRiscoPGR::AgentesRisco m_agentes;
    MapaRiscoPGR::Graficos m_graficos;
    std::unique_ptr<Sumario::GravacaoPGR> m_gravacao;
    Sumario::Exibicao m_exibicao { kSumario, QStringLiteral("grSumarioPGR"), QStringLiteral("MasterDataSumarioPGR"),
        QStringLiteral("filhaSumarioPGR") };
    ListasGHE::Fotos m_fotos;
};

} // namespace BandasPGR
