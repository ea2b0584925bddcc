/*
 * Works out what the document assistant offers and what it remembers. Part ticks travel between
 * the INI file and a Partes value through one key table, kChavesIni. Option ticks live in an
 * Opcoes value, which restaura fills and grava stores, both walking chavesMemorizador. Ticks
 * change through Opcoes::marca, which applies the rules between options and reports to aoMudar, so
 * a listener that must see the restored ticks has to be set before restaura runs. The other
 * functions read or write client records; some writes absorb a zk::Error so the assistant can go
 * on, while gravaIntroducoes passes it to the caller.
 */
#include "documents/Assistente.h"

#include "core/GeralDatas.h"
#include "core/GeralDominio.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/os/IniFile.h"

#include <QSqlRecord>

namespace Assistente {

namespace Sql = zk::data::Sql;

namespace {

// Ties one INI key to the tick it stores. The section decides which array the item indexes, so
// equal numbers do not clash: item 0 is PcmsoCapa under "PCMSO" and PgrCapa under "PGR".
struct ChaveIni {
    const char* secao;
    const char* chave;
    int item; // part list item; -1 and -2: the PDCA and 5W2H plans
};

// In the order they are written.
constexpr ChaveIni kChavesIni[] = {
    { "PCMSO", "Capa", PcmsoCapa },
    { "PCMSO", "Sumario", PcmsoSumario },
    { "PCMSO", "Introducao", PcmsoIntroducao },
    { "PCMSO", "TextoPadrao", PcmsoTextoPadrao },
    { "PCMSO", "ListagemEmpregados", PcmsoListagemEmpregados },
    { "PCMSO", "CalendarioVacinacao", PcmsoCalendarioVacinacao },
    { "PCMSO", "Formatacao", PcmsoFormatacao },
    { "PCMSO", "Anexos", PcmsoAnexos },
    { "PCMSO", "NR7", PcmsoNR7 },
    { "PCMSO", "RelatorioAnual", PcmsoRelatorioAnual },
    { "PCMSO", "Cronograma", PcmsoCronograma },
    { "PGR", "Capa", PgrCapa },
    { "PGR", "Sumario", PgrSumario },
    { "PGR", "Introducao", PgrIntroducao },
    { "PGR", "TextoPadrao", PgrTextoPadrao },
    { "PGR", "Inventario", PgrInventario },
    { "PGR", "PlanodeAcaoPDCA", -1 },
    { "PGR", "PlanodeAcao5W2H", -2 },
    { "PGR", "MapaRisco", PgrMapaRisco },
    { "PGR", "Conclusao", PgrConclusao },
    { "PGR", "Anexos", PgrAnexos },
};

// Returns a reference to the tick behind a table row, so leDadosIni can assign through it and
// gravaDadosIni can read through it. The two plan rows must be caught first: their -1 and -2, cast
// to size_t, would index far outside the arrays.
bool& flag(Partes& p, const ChaveIni& k)
{
    if (k.item == -1)
        return p.planoPDCA;
    if (k.item == -2)
        return p.plano5W2H;
    return qstrcmp(k.secao, "PCMSO") == 0 ? p.pcmso[size_t(k.item)] : p.pgr[size_t(k.item)];
}

const QString kNR1 = QStringLiteral("cgMostrarNormasPGR_NR1");
const QString kCodeSocial = QStringLiteral("cgOcultarCodeSocial");

// Ticking one of a pair unticks the other; unticking changes nothing.
const QHash<QString, QString>& pares()
{
    // Each pair is entered in both directions because marca looks up only the key just ticked.
    // With a single entry, ticking cgPGRTR would untick cgPGRAET but not the other way round.
    static const QHash<QString, QString> p {
        { QStringLiteral("cgMostrarDataCronograma"), QStringLiteral("cgMostrarXCronograma") },
        { QStringLiteral("cgMostrarXCronograma"), QStringLiteral("cgMostrarDataCronograma") },
        { QStringLiteral("cgPGRTR"), QStringLiteral("cgPGRAET") },
        { QStringLiteral("cgPGRAET"), QStringLiteral("cgPGRTR") },
        { QStringLiteral("cgGerarSumarioPCMSO"), QStringLiteral("cgGerarSumarioPGR") },
        { QStringLiteral("cgGerarSumarioPGR"), QStringLiteral("cgGerarSumarioPCMSO") },
    };
    return p;
}

} // namespace

// The plan is answered from its two flags, not from the array. An item outside 0 to 8 reads as
// unticked instead of reaching past the array.
bool Partes::itemPGR(int item) const
{
    if (item == PgrPlanoAcao)
        return planoPDCA || plano5W2H;
    return item >= 0 && item < QtdPartesPGR && pgr[size_t(item)];
}

// For the plan, only the flag of the given type changes and the other type keeps its choice. The
// plan item also passes the range check below, so its array slot takes the same value, although
// itemPGR answers from the flags.
void Partes::marcaItemPGR(int item, bool marcado, bool tipoPDCA)
{
    if (item == PgrPlanoAcao)
        (tipoPDCA ? planoPDCA : plano5W2H) = marcado;
    if (item >= 0 && item < QtdPartesPGR)
        pgr[size_t(item)] = marcado;
}

Partes leDadosIni(const QString& arquivoIni)
{
    Partes p;
    // Only the exact text "1" ticks a part; any other text that is read unticks it.
    for (const ChaveIni& k : kChavesIni)
        flag(p, k)
            = zk::os::readIniValue(arquivoIni, QLatin1String(k.secao), QLatin1String(k.chave), QStringLiteral("1"))
            == QLatin1String("1");
    p.pcmso[PcmsoBibliografia] = false;
    // The plan item has no key of its own, so it is derived here, after the loop has filled both
    // plan flags.
    p.pgr[PgrPlanoAcao] = p.planoPDCA || p.plano5W2H;
    return p;
}

bool gravaDadosIni(const QString& arquivoIni, const Partes& partes)
{
    // Works on a copy because flag hands out a modifiable reference, which a const Partes cannot
    // give.
    Partes p = partes;
    bool ok = true;
    // The write stands to the left of `&& ok` so that it runs for each key even after one has
    // failed; with the operands swapped, the first failure would skip all later keys. A single
    // failure still makes the result false.
    for (const ChaveIni& k : kChavesIni)
        ok = zk::os::writeIniValue(arquivoIni, QLatin1String(k.secao), QLatin1String(k.chave),
                 flag(p, k) ? QStringLiteral("1") : QStringLiteral("0"))
            && ok;
    return ok;
}

// The later of the two years sets the end: 2019 and 2018 give "2017", "2018", "2019". With 0 for
// both, the loop never runs and the list is empty.
QStringList anosBase(int ultimoAnoBasePCMSO, int ultimoAnoBasePPRA)
{
    QStringList anos;
    for (int a = 2017; a <= std::max(ultimoAnoBasePCMSO, ultimoAnoBasePPRA); ++a)
        anos << QString::number(a);
    return anos;
}

// Pads with a zero to two digits: 3 gives "REVISÃO: 03", while 120 stays "REVISÃO: 120".
QString textoRevisao(int item)
{
    return QStringLiteral("REVISÃO: %1").arg(item, 2, 10, QLatin1Char('0'));
}

// Looks for the last revision, seeds the log if there is none, then repeats the same query, so the
// answer always comes from the table. After a successful seed that is "REVISÃO: 01"; after a
// failed one it is the empty text.
QString ultimaRevisaoPCMSO(Connection& c, int idCliente, const QDate& inicio)
{
    const zk::data::Params cliente { { QStringLiteral("C"), idCliente } };
    const QString ultima = QStringLiteral("SELECT FIRST 1 ITEM_REVISAO FROM PCMSO_CONTROLE_REVISOES "
                                          "WHERE ID_CLIENTE = :C ORDER BY ITEM_REVISAO DESC");
    QVariant item = Sql::value(c, ultima, cliente);
    if (item.isNull()) {
        try {
            zk::data::Transaction tr(c);
            // An invalid start date is stored as NULL. The new key is fetched inside the same try,
            // so a zk::Error raised there is absorbed just like a failed insert.
            Sql::exec(c,
                QStringLiteral("INSERT INTO PCMSO_CONTROLE_REVISOES (ID_CODIGO, ID_CLIENTE, ITEM_REVISAO, "
                               "DATA_REVISAO, ALTERACOES) VALUES (:K, :C, 1, :D, :A)"),
                { { QStringLiteral("K"), Sql::nextId(c, QStringLiteral("CODIGO_PCMSO_REVISAO")) },
                    { QStringLiteral("C"), idCliente },
                    { QStringLiteral("D"), inicio.isValid() ? QVariant(inicio) : QVariant() },
                    { QStringLiteral("A"), QStringLiteral("Emissão Inicial") } });
            tr.commit();
        } catch (const zk::Error&) {
            // The log stays empty; the assistant goes on.
        }
        item = Sql::value(c, ultima, cliente);
    }
    return item.isNull() ? QString() : textoRevisao(item.toInt());
}

ContextoPGR contextoPGR(Connection& c, int idCliente)
{
    ContextoPGR r;
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ID_CODIGO, REVISAO, DATA_ULTIMA_VISITA, DATA_INICIO, DATA_FIM FROM PGR "
                       "WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO DESC"),
        { { QStringLiteral("C"), idCliente } });
    if (rows.empty())
        return r;
    const QSqlRecord& l = rows.front();
    r.idUltimo = l.value(0).toInt();
    // A REVISAO that begins with "2024" gives 2024. When the first four characters are not a
    // number, toInt gives 0, the same value as for a client without a PGR.
    r.ultimoAnoBase = l.value(1).toString().left(4).toInt();
    r.ultimaVisita = l.value(2).toDate();
    r.inicio = l.value(3).toDate();
    r.fim = l.value(4).toDate();
    // The period needs both ends. With one date missing it stays empty, though the valid date is
    // still returned in its own field.
    if (r.inicio.isValid() && r.fim.isValid())
        r.periodo = QStringLiteral("%1/%2 A %3/%4")
                        .arg(Geral::MesExtenso(r.inicio.month()))
                        .arg(r.inicio.year())
                        .arg(Geral::MesExtenso(r.fim.month()))
                        .arg(r.fim.year())
                        .toUpper();
    return r;
}

// A missing client or a NULL TIPO_PGR converts to 0 and therefore falls to "5W2H", as does any
// number other than 1.
QString tipoPGR(Connection& c, int idCliente)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 TIPO_PGR FROM CLIENTE WHERE ID_CLIENTE = :C"),
               { { QStringLiteral("C"), idCliente } })
                .toInt()
            == 1
        ? QStringLiteral("PDCA")
        : QStringLiteral("5W2H");
}

QDate dataElaboracaoPGR(Connection& c, int idPGR)
{
    const zk::data::Params p { { QStringLiteral("K"), idPGR } };
    const QString le = QStringLiteral("SELECT FIRST 1 DATA_ELABORADO_EM FROM PGR WHERE ID_CODIGO = :K");
    QVariant v = Sql::value(c, le, p);
    if (v.isNull()) {
        try {
            zk::data::Transaction tr(c);
            // The IS NULL condition repeats the check made above, so a date stored by someone else
            // since that read is not overwritten.
            Sql::exec(c,
                QStringLiteral("UPDATE PGR SET DATA_ELABORADO_EM = DATA_INICIO WHERE ID_CODIGO = :K "
                               "AND DATA_ELABORADO_EM IS NULL"),
                p);
            tr.commit();
        } catch (const zk::Error&) {
            // Stays empty; the assistant goes on.
        }
        // Read again rather than assumed, since the update may have failed or DATA_INICIO may
        // itself be empty. In both cases the result is an invalid QDate, which callers must test
        // for.
        v = Sql::value(c, le, p);
    }
    return v.toDate();
}

bool mostraLogoAssinatura(Connection& c)
{
    return ParametrosGerais::le(c).MOSTRAR_LOGO_ASSINATURA(0) >= 1;
}

bool gravaMostraLogoAssinatura(Connection& c, bool mostra)
{
    try {
        zk::data::Transaction tr(c);
        // There is no WHERE clause: the setting is global, and every row of the table takes the
        // value.
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_LOGO_ASSINATURA = :V"),
            { { QStringLiteral("V"), mostra ? 1 : 0 } });
        tr.commit();
        return true;
    } catch (const zk::Error&) {
        return false;
    }
}

// ---- Options ----

Opcoes::Opcoes()
{
    // clang-format off
    static const char* const kOpcoes[][2] = {
        { "cgMostrarNormasPGR_NR1", "NR1" },
        { "cgMostrarNormasPGR_NR18", "NR18" },
        { "cgMostrarNormasPGR_NR22", "NR22" },
        { "cgCIPA", "Ocultar Dimens. da CIPA/SESMT" },
        { "cgOcultarJornada", "Ocultar Jornada Trabalho no PCMSO/PPRA" },
        { "cgMostrarTermoMedicos", "Mostrar Termo de Nomeação Coord.PCMSO" },
        { "cgOcultarMedicos", "Ocultar Médicos no PCMSO" },
        { "cgMostrarDataCronograma", "Mostrar datas no cronograma" },
        { "cgMostrarXCronograma", "Mostrar \"X\" no cronograma" },
        { "cgGravar", "Gravar esta data como data da entrega e processar o próximo vencimento." },
        { "cgImprimirProtocolo", "Imprimir o protocolo de entrega" },
        { "cgNaoTotalizarPaginas", "Não Totalizar Páginas" },
        { "cg2em1", "2 protocolos em 1 (PCMSO e PPRA ou PCMSO e PGR)" },
        { "cgOcultarEmpregados", "Ocultar a quantidade de empregados por setor no PCMSO." },
        { "cgOcultarPaginas", "Ocultar PÁGINAS" },
        { "cgSaltarSetorPCMSO", "Saltar pagina de um setor para o outro na emissão do PCMSO. (padrão: NÃO SALTANDO)" },
        { "cgSaltarFuncaoPCMSO", "Saltar pagina de uma função para o outra na emissão do PCMSO. (padrão: NÃO SALTANDO)" },
        { "cgMostrarDescricaoAtivPCMSO", "Mostrar descrição das atividades no PCMSO." },
        { "cgOcultarRegistroMTB", "Ocultar campo \"Registro MTb:\" na capa do PCMSO" },
        { "cgOcultarIntensidade", "Ocultar OCORRÊNCIA." },
        { "cgOcultarGraudeRisco", "Ocultar GRAU DE RISCO" },
        { "cgImgAssinaturaCapaPPRA", "Trocar dados pela Assinat do Eng.Segurança/Téc.Segurança" },
        { "labelEngenheiroSeguranca", "Eng.Seg." },
        { "LabelTecSeguranca", "Téc.Seg." },
        { "cgRespImple", "Não mostrar \"Responsável pela Implementação\"." },
        { "cgMostrarRevisoesPCMSO", "Mostrar Revisões" },
        { "cgRespAcomp", "Não mostrar \"Responsável pelo Acompanhamento do Levantamento\"" },
        { "cgCBO", "Mostrar CBO na listagem de empregados.(PCMSO)" },
        { "cgImprimirCadastradoPCMSO", "Imprimir Texto Padrao Cadastrado" },
        { "cgImprimirCadastradoPGR", "Imprimir Texto Padrao Cadastrado" },
        { "cgImgAssinaturaCapaPCMSO", "Mostrar Assinatura do Médico Coordenador no PCMSO" },
        { "cgOcultarCodeSocial", "Ocultar o Código do Risco do eSocial (PCMSO)" },
        { "cgSaltarPaginaPGR_Setor_GHE", "Saltar página de um Setor/GHE para outro. (Inventário e Plano de Ação)" },
        { "cgOcultarQtdFuncMapaRiscoPGR", "Ocultar a quantidade de empregados no Mapa de Risco" },
        { "cgOcultarDimensionamentoCIPAPGR", "Ocultar Dimensionamento da CIPA" },
        { "cgOcultarQtdEmpPGR", "Ocultar Qtd.Emp. no PGR" },
        { "cgNaoRepetirCabecalhoPerigo", "Não repetir cabeçalho de perigos nas paginas seguintes do Inventário de riscos." },
        { "cgAEP", "Mostrar a AEP (Análise Ergonômica Preliminar)" },
        { "cgMostrarDataVisita", "Mostrar Data da Visita na Capa do PGR" },
        { "cgPGRTR", "Imprimir como PGRTR" },
        { "cgPGRAET", "Imprimir como AET" },
        { "cgOcultarQualificacao", "Ocultar qualificação do responsável na capa do PCMSO." },
        { "cgControleRevisoes", "Mostrar Controle de Revisões do PGR" },
        { "cgOcultarResumoDanos", "Ocultar Resumo de \"Fatores de Riscos e Possíveis Danos a Saúde\"" },
        { "cgOcultar_Danos", "Ocultar \"Fatores de Riscos e Possíveis Danos a Saúde\"" },
        { "cgOcultarDefinicoesMatriz", "Ocultar definições da matriz de riscos" },
        { "cgOcultarResponsavelLegal", "Ocultar Nome e NIT do Responsável Legal pela Empresa (PCMSO)" },
        { "cgOcultarAcompPDCA", "Ocultar acompanhamento do PDCA" },
        { "cgOcultarAcompCronograma", "Ocultar acompanhamento do PDCA abaixo do Cronograma de Ações" },
        // Not remembered.
        { "cgTrocarLogotipo", "Trocar o logotipo do cliente no topo pela assinatura do médico coordenador no PCMSO e pelo Eng. Seg. ou Tec. Seg. configurados no PGR (Somente quando se trabalha com um só responsavel pelo PGR)." },
        { "cgGerarSumarioPCMSO", "Gerar Sumario" },
        { "cgGerarSumarioPGR", "Gerar Sumario" },
        { "cgCalculoManualEmp", "Cálculo manual" },
        { "cgOrdemPCMSO", "Ordem Personalizada" },
        { "LMDCheckGroup3", "Ordem Personalizada" },
        { "cgImprimir_ExamesClinicos", "Exames Clínicos" },
        { "cgImprimir_ExamesComplementares", "Exames Complementares" },
    };
    // clang-format on
    for (const auto& o : kOpcoes)
        m_opcoes.append(Opcao { QString::fromUtf8(o[0]), QString::fromUtf8(o[1]) });
    // Both kinds of exam are printed unless the operator says otherwise.
    acha(QStringLiteral("cgImprimir_ExamesClinicos"))->marcada = true;
    // Set directly rather than through marca: no listener can be attached during construction.
    // Both exam keys lie beyond the 49 remembered ones, so restaura leaves them ticked.
    acha(QStringLiteral("cgImprimir_ExamesComplementares"))->marcada = true;
}

// The pointer leads into m_opcoes, which gains no entries after the constructor. An unknown key
// gives null, which marcada and visivel turn into false, and marca and mostra into a zk::Error.
Opcao* Opcoes::acha(const QString& chave)
{
    for (Opcao& o : m_opcoes)
        if (o.chave == chave)
            return &o;
    return nullptr;
}

const Opcao* Opcoes::acha(const QString& chave) const
{
    return const_cast<Opcoes*>(this)->acha(chave);
}

bool Opcoes::marcada(const QString& chave) const
{
    const Opcao* o = acha(chave);
    return o && o->marcada;
}

bool Opcoes::visivel(const QString& chave) const
{
    const Opcao* o = acha(chave);
    return o && o->visivel;
}

// Captions are not unique, and the first match in table order wins: "Gerar Sumario" gives
// cgGerarSumarioPCMSO, never cgGerarSumarioPGR. Look options up by key wherever the difference
// matters.
QString Opcoes::chaveDaLegenda(const QString& legenda) const
{
    for (const Opcao& o : m_opcoes)
        if (o.legenda == legenda)
            return o.chave;
    return {};
}

// Runs no rule itself, so marca can untick a partner without setting off another round of rules.
// It reports even when the tick already had this value.
void Opcoes::define(Opcao& o, bool marcada)
{
    o.marcada = marcada;
    if (aoMudar)
        aoMudar(o);
}

// The option is changed and reported before its partner. With cgPGRTR ticked, ticking cgPGRAET
// reports cgPGRAET as ticked and then cgPGRTR as unticked, so a listener briefly sees both ticked.
void Opcoes::marca(const QString& chave, bool marcada)
{
    Opcao* o = acha(chave);
    if (!o)
        throw zk::Error(QStringLiteral("Opção desconhecida: %1").arg(chave));
    define(*o, marcada);
    if (marcada) {
        const auto par = pares().constFind(chave);
        if (par != pares().constEnd()) {
            // Not tested for null, because both sides of each pair are in the constructor's table.
            // A new pair needs both of its keys there too.
            Opcao* outra = acha(*par);
            if (outra->marcada)
                define(*outra, false);
        }
    }
    if (chave == QLatin1String("cgImprimirProtocolo")) {
        Opcao* doisEmUm = acha(QStringLiteral("cg2em1"));
        // Visibility is set before any report so that the listener receives the new state. The
        // branches below then report cg2em1 once: through define when it also has to be unticked,
        // directly otherwise.
        doisEmUm->visivel = marcada;
        if (!marcada && doisEmUm->marcada)
            define(*doisEmUm, false);
        else if (aoMudar)
            aoMudar(*doisEmUm);
    }
}

// Touches visibility only, and a hidden option keeps its tick. The eSocial rule in restaura
// depends on this to leave cgOcultarCodeSocial ticked but out of sight.
void Opcoes::mostra(const QString& chave, bool visivel)
{
    Opcao* o = acha(chave);
    if (!o)
        throw zk::Error(QStringLiteral("Opção desconhecida: %1").arg(chave));
    o->visivel = visivel;
    if (aoMudar)
        aoMudar(*o);
}

const QStringList& chavesMemorizador()
{
    static const QStringList chaves = [] {
        QStringList l;
        const Opcoes o;
        // Position in the constructor's table decides what is remembered: the first 49 rows, from
        // cgMostrarNormasPGR_NR1 to cgOcultarAcompCronograma. A row inserted among them would push
        // the last one off this list and could shift the index that restaura tests.
        for (int i = 0; i < 49; ++i)
            l << o.todas().at(i).chave;
        return l;
    }();
    return chaves;
}

namespace {

// The client's setting, or else (below 1) the global one.
bool ocultaCodigoESocial(Connection& c, int idCliente)
{
    const QVariant doCliente = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ESOCIAL_OCUL_COD_RISC_ASO_PCMSO FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    // A client value of 0, NULL or no client row does not settle the question; it hands over to
    // the global setting. A client at 0 with the global setting at 1 therefore still hides the
    // code.
    if (doCliente.toInt() >= 1)
        return true;
    return ParametrosGerais::le(c).ESOCIAL_OCUL_COD_RISC_ASO_PCMSO(0) >= 1;
}

} // namespace

// Each tick goes through marca, so the pair rules run while restoring. If both sides of a pair
// were stored as ticked, the later key wins: cgMostrarXCronograma, at index 8, unticks
// cgMostrarDataCronograma, at index 7.
void restaura(Connection& c, int idCliente, Opcoes& opcoes)
{
    const QStringList& chaves = chavesMemorizador();
    for (int i = 0; i < chaves.size(); ++i) {
        opcoes.marca(chaves[i],
            Geral::Le_memorizador(c, QStringLiteral("ASSISTENTE"), chaves[i], QStringLiteral("BOOLEAN")).toBool());
        // Index 40 is cgPGRAET. The stored tick of cgOcultarCodeSocial was already applied at
        // index 31, so nothing later in the loop can undo the tick forced here.
        if (i == 40 && ocultaCodigoESocial(c, idCliente)) {
            opcoes.marca(kCodeSocial, true);
            opcoes.mostra(kCodeSocial, false);
        }
    }
    // Has to wait until the stored norms are restored. NR18 ticked alone leaves NR1 unticked; NR1
    // is only the fallback when all three are off.
    if (!opcoes.marcada(kNR1) && !opcoes.marcada(QStringLiteral("cgMostrarNormasPGR_NR18"))
        && !opcoes.marcada(QStringLiteral("cgMostrarNormasPGR_NR22")))
        opcoes.marca(kNR1, true);
}

void grava(Connection& c, const Opcoes& opcoes)
{
    for (const QString& chave : chavesMemorizador()) {
        // The try sits inside the loop so that a zk::Error on one key does not keep the remaining
        // keys from being stored. The caller is not told about it.
        try {
            Geral::Grava_memorizador_prog(c, QStringLiteral("ASSISTENTE"), chave,
                opcoes.marcada(chave) ? QStringLiteral("1") : QStringLiteral("0"));
        } catch (const zk::Error&) {
            // Rolled back by its own step; the ticks on screen stay.
        }
    }
}

QVector<Profissional> profissionaisSeguranca(Connection& c)
{
    QVector<Profissional> r;
    // The IS NULL test is needed because in SQL a NULL INATIVO compared with <> 1 is not true, and
    // those professionals would drop out. ID_MEDICO fixes the order among equal names, and
    // trimming the type lets it compare equal to "E" or "T" despite padding.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_MEDICO, NOME, TIPO FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) "
                            "AND TIPO IN (:E, :T) ORDER BY NOME, ID_MEDICO"),
             { { QStringLiteral("E"), QStringLiteral("E") }, { QStringLiteral("T"), QStringLiteral("T") } }))
        r.append(Profissional { l.value(0).toInt(), l.value(1).toString(), l.value(2).toString().trimmed() });
    return r;
}

// A const at namespace scope is normally private to its source file; the extern declaration in the
// header is what makes this one visible to others.
const QString kProcessoIntroducao = QStringLiteral("INTRODUCAO");

// Tests for more than zero rather than exactly one, so repeated rows still count as chosen.
bool achaIntroducao(Connection& c, int idCliente, int idIntroducao, const QString& tipo)
{
    return Sql::value(c,
               QStringLiteral("SELECT COUNT(*) FROM MEMORIZADOR_GERAL WHERE ID_CLIENTE = :C AND ID_TIPO = :T "
                              "AND ID_CODIGO_TIPO = :I AND DESCRICAO_PROCESSO = :P"),
               { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo },
                   { QStringLiteral("I"), idIntroducao }, { QStringLiteral("P"), kProcessoIntroducao } })
               .toInt()
        > 0;
}

QVector<int> introducoesEscolhidas(Connection& c, int idCliente, const QString& tipo)
{
    QVector<int> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_CODIGO_TIPO FROM MEMORIZADOR_GERAL WHERE ID_CLIENTE = :C AND ID_TIPO = :T "
                            "AND DESCRICAO_PROCESSO = :P ORDER BY ID_CODIGO_TIPO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo },
                 { QStringLiteral("P"), kProcessoIntroducao } }))
        r.append(l.value(0).toInt());
    return r;
}

void gravaIntroducoes(Connection& c, int idCliente, const QString& tipo, const QVector<int>& ids)
{
    // One replacement as a whole: a failure leaves the earlier choice, never
    // half of the new one.
    zk::data::Transaction tr(c);
    const zk::data::Params chave { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo },
        { QStringLiteral("P"), kProcessoIntroducao } };
    // Clears the old choice first. With an empty `ids` nothing is inserted afterwards, so the call
    // simply removes the client's choice for this type.
    Sql::exec(c,
        QStringLiteral(
            "DELETE FROM MEMORIZADOR_GERAL WHERE ID_CLIENTE = :C AND ID_TIPO = :T AND DESCRICAO_PROCESSO = :P"),
        chave);
    QVector<int> feitos;
    // Repeated ids are skipped and the first occurrence keeps its place: 7, 3, 7 inserts rows for
    // 7 and 3.
    for (int id : ids) {
        if (feitos.contains(id))
            continue;
        feitos.append(id);
        // The three shared values are copied for each row and the row's own key and id are added
        // to the copy, so `chave` stays as the DELETE used it.
        zk::data::Params p = chave;
        p.insert(QStringLiteral("K"), Sql::nextId(c, QStringLiteral("CODIGO_MEMORIZA_GERAL")));
        p.insert(QStringLiteral("I"), id);
        Sql::exec(c,
            QStringLiteral("INSERT INTO MEMORIZADOR_GERAL (ID_CODIGO, ID_CLIENTE, ID_TIPO, ID_CODIGO_TIPO, "
                           "DESCRICAO_PROCESSO) VALUES (:K, :C, :T, :I, :P)"),
            p);
    }
    tr.commit();
}

// The first part speaks through its full message, the others only by name. With refused parts A,
// B, C and D the text is A's message followed by "Também não podem ser impressas: B, C e D."; with
// A and B it ends in "B."
QString RecusaDasPartes(const QList<ParteRecusada>& partes)
{
    if (partes.isEmpty())
        return {};
    QStringList outras;
    // Starts at 1 because the first part is already covered by its own message.
    for (qsizetype i = 1; i < partes.size(); ++i)
        outras << partes[i].parte;
    if (outras.isEmpty())
        return partes.front().mensagem;
    // The last name is taken off before joining so that it can follow " e " instead of a comma.
    // The list is known to be non-empty here, which takeLast requires.
    const QString ultima = outras.takeLast();
    return partes.front().mensagem + QStringLiteral("\n\nTambém não podem ser impressas: ")
        + (outras.isEmpty() ? ultima : outras.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima)
        + QLatin1Char('.');
}

} // namespace Assistente
