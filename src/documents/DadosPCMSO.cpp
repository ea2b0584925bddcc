/*
 * Builds in memory the data sets that a printed PCMSO reads. prepara checks the request and hands
 * it to a short-lived Montagem, whose monta creates the tables empty, fills them step by step and
 * returns them in one Dados with the flags that decide which pages exist. Sectors, groups,
 * functions, exams and agents are read for the client (and base year) first and combined in
 * memory, so the reading steps must run before matriz and grupos. For each printed row of
 * mdRelatorio, posicionaGrupo then swaps the detail tables to that row's sector and group.
 * conjuntos pairs the report's data set names with the same shared tables, so a refill shows
 * through them.
 */
#include "documents/DadosPCMSO.h"

#include "catalogues/CalendarioVacinacao.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "documents/MatrizRiscos.h"
#include "documents/SubContratada.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <numeric>

namespace DadosPCMSO {

namespace Sql = zk::data::Sql;
using zk::report::MemoryTable;

namespace {

// Bare carriage return, used as the line break inside texts made for the report: the age-range
// periodicity and the end of each function's activities.
const QString kCR = QStringLiteral("\r");

// Turns literal names into the field list of a memory table. The order matters beyond the names:
// rows are appended by position, so a list and the code that fills its table have to change
// together.
QStringList campos(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* n : nomes)
        l << QLatin1String(n);
    return l;
}

// Fields of mdRelatorio, one row per sector, group and function. relatorio pushes 18 values in
// this order; INFORMACOES_PARA_O_SETOR is filled with a null.
const QStringList& camposRelatorio()
{
    static const QStringList f = campos({ "CODIGO", "DESC_SETOR", "DESCRICAO_DETALHADA", "PRONTO_IMPRESSAO",
        "ID_ESCOPO", "DESCFORMATACAO", "ANO_BASE", "ID_CLIENTE", "ID_SETOR", "TURNO_TRABALHO_1", "TURNO_TRABALHO_2",
        "JORNADA_TRABALHO_1", "JORNADA_TRABALHO_2", "ID_FUNCAO", "DESC_FUNCAO", "DESC_SETOR_DESC_FUNCAO",
        "INFORMACOES_PARA_O_SETOR", "OBS_FORMATACAO_PCMSO" });
    return f;
}
// Fields of a function row. ID_FUNCAO must stay at position 1: grupos and posicionaGrupo read it
// as f[1].
const QStringList& camposFuncao()
{
    static const QStringList f = campos({ "DESCRICAO_ATIVIDADES", "ID_FUNCAO", "ID_SETOR", "ID_ESCOPO", "DESCRICAO" });
    return f;
}
// Fields of an exam row. While exames is sorting, its rows carry an eleventh value beyond these
// ten, which is removed before they reach a table.
const QStringList& camposExames()
{
    static const QStringList f = campos({ "ID_ESCOPO", "ID_EXAME", "NomeExame", "ADMISSIONAL", "PERIODICO", "MUDANCA",
        "RETORNO", "DEMISSIONAL", "MESES_APOS_ADMISSAO", "MESES_PERIODICIDADE" });
    return f;
}
// Fields of the group's agent rows as grupos builds them; Ocorrencia and GrauRisco hold captions
// here, or empty text when the options hide them.
const QStringList& camposRiscos()
{
    static const QStringList f
        = campos({ "IdRisco", "NomeRisco", "IdAgente", "CodeSocial", "DescAgente", "Ocorrencia", "GrauRisco" });
    return f;
}
// Fields shared by the two damage tables. GrauRisco keeps the stored letter in both, unlike in the
// risk table. PAGINA and COLUNA are filled by matriz and left null by grupos.
const QStringList& camposDanos()
{
    static const QStringList f = campos(
        { "Danos", "IdSetor", "DescSetor", "IdFuncao", "DescFuncao", "IdRisco", "NomeRisco", "IdAgente", "CodeSocial",
            "DescAgente", "Ocorrencia", "GrauRisco", "DescAgenteOrdenada", "PAGINA", "COLUNA", "IdEscopo" });
    return f;
}
// Fields of the damages matrix: the first 13 of camposDanos (up to DescAgenteOrdenada, so without
// PAGINA, COLUNA and IdEscopo), the group page, then three fields per matrix column, such as
// ST_01_ITEM, ST_01_DESC and ST_01_CHECK. Inserting a field among those 13 shifts the positions
// that matriz fills by hand.
QStringList camposMatriz()
{
    QStringList f = camposDanos().mid(0, 13);
    f << QStringLiteral("PAGINA_GRUPO");
    for (int j = 1; j <= MatrizRiscos::kColunasPorPagina; ++j) {
        const QString st = QStringLiteral("ST_%1_").arg(j, 2, 10, QLatin1Char('0'));
        f << st + QStringLiteral("ITEM") << st + QStringLiteral("DESC") << st + QStringLiteral("CHECK");
    }
    return f;
}
// Fields of both annual report tables, mdTemp and mdTemp1. quadro sorts them by positions 1 and 2,
// the sector and the exam type.
const QStringList& camposQuadro()
{
    static const QStringList f = campos({ "ID_CLIENTE", "DESC_SETOR", "DESC_TIPO_EXAME", "TOTAL_EXAMES_REALIZADOS",
        "TOTAL_APTOS", "TOTAL_INAPTOS", "TOTAL_ANO_SEGUINTE", "NOME_CLIENTE", "ENDERECO", "BAIRRO", "CIDADE", "ESTADO",
        "CNAE", "CNPJ", "TOTAL_100_ANUAL_EXAMES", "CEP", "TELEFONE", "ID_SETOR" });
    return f;
}
// The function followed by one field per vaccine. calendario appends the marks in the order they
// arrive, so their order has to be the one listed here.
const QStringList& camposCalendario()
{
    static const QStringList f = campos({ "Funcao", "HepatiteA", "HepatiteB", "FebreAmarela", "Gripe", "FebreTifoide",
        "DuplaAdulto", "TripliceViral", "TripliceBacteriana" });
    return f;
}
// 34 fields in a fixed pattern: seven for each of three companies, nine for the contract and four
// display flags. subContratada fills them by position, not by name.
const QStringList& camposSubContratada()
{
    static const QStringList f = campos({ "sub_razao_social", "sub_cnpj", "sub_ramo_ativi", "sub_CNAE",
        "sub_grau_risco", "Sub_endereco", "Sub_cep", "sub_cont_razao_social", "Sub_Cont_cnpj", "Sub_Cont_RamoAtiv",
        "Sub_Cont_CNAE", "Sub_Cont_Grau_risco", "Sub_Cont_Endereco", "Sub_Cont_cep", "Contratante_Razao_Social",
        "Contratante_cnpj", "Contratante_ramo_ativ", "Contratante_cnae", "Contratante_grau_risco",
        "Contratante_endereco", "Contratante_cep", "nr_contrato", "Vigencia_Contrato", "Objetivo_contrato",
        "preposto_empresa", "email_preposto", "gerente_contrato", "email_gerente", "gestor_contrato", "email_gestor",
        "MostraSubcontratada", "MostraContratada", "MostraContratante", "MostraContrato" });
    return f;
}

// An empty table with these fields, held by a shared pointer so that Dados and the list from
// conjuntos can point to the same object.
Tabela nova(const QStringList& f)
{
    return std::make_shared<MemoryTable>(f);
}

// Database text without the blanks at either end; a null becomes empty text. Comparisons and the
// letter codes rely on this, since padded values would not match.
QString texto(const QVariant& v)
{
    return v.toString().trimmed();
}

// What the print's wait window says while the document is read.
const QString kProcessandoPCMSO = QStringLiteral("Processando PCMSO...");

// Reports the progress and gives the user the chance to cancel. A cancel leaves by exception, so
// monta returns no half-filled Dados; it is noticed just at these calls, not in the middle of a
// step.
void avanca(const zk::Progresso& progresso, int feito)
{
    progresso.avanca(feito);
    if (progresso.cancelou())
        throw zk::AbortoSilencioso();
}

// Comparisons of the memory tables: texts in the Portuguese order, numbers as
// numbers.
bool menor(const QVariant& a, const QVariant& b)
{
    // Two integers compare by value, so column 9 comes before column 10; as text, "10" would come
    // first. As soon as one side is not an int, both are compared as text, a null counting as
    // empty.
    if (a.typeId() == QMetaType::Int && b.typeId() == QMetaType::Int)
        return a.toInt() < b.toInt();
    return Geral::MenorTexto(a.toString(), b.toString());
}
// Sorts by the given positions, the first key deciding and the next ones breaking ties. Rows equal
// in every key keep their earlier order, so an ORDER BY in the statement still serves as the last
// tie-break. Returning false for such rows is required by std::stable_sort.
void ordena(std::vector<QVariantList>& linhas, const QVector<int>& chaves)
{
    std::stable_sort(linhas.begin(), linhas.end(), [&](const QVariantList& a, const QVariantList& b) {
        for (int k : chaves) {
            if (menor(a[k], b[k]))
                return true;
            if (menor(b[k], a[k]))
                return false;
        }
        return false;
    });
}
// Positions of the named fields, for ordena. Each name must be in the list: an unknown one gives
// -1, which ordena would use as an index.
QVector<int> indices(const QStringList& f, std::initializer_list<const char*> nomes)
{
    QVector<int> r;
    for (const char* n : nomes)
        r << int(f.indexOf(QLatin1String(n)));
    return r;
}
// Replaces the rows inside the existing table object instead of putting a new one in its place, so
// pointers already handed out by conjuntos keep seeing the current rows.
void enche(MemoryTable& t, const std::vector<QVariantList>& linhas)
{
    t.clear();
    for (const QVariantList& l : linhas)
        t.appendRow(l);
}

// One agent of one group as the base year lists it, with what every table
// built from it needs.
struct Risco {
    int idEscopo = 0, idSetor = 0, idAgente = 0;
    QString descGrupo;
    QString idRisco; // the group's letter
    // The stored letters; ocorrencia and grauRisco turn them into captions when a table is built.
    QString intensidade, grau;
    // These come from the agent catalogue and stay empty when the company has no such agent.
    // riscoDoAgente is the catalogue's own risk letter and may differ from the group's idRisco;
    // the damage tables take the risk name from it, the risk table from idRisco.
    QString codeSocial, descAgente, descAgenteOrdenada, danos, riscoDoAgente;
};

// A sector of the client. detalhada goes into the report exactly as read, without conversion to
// text; a null or zero DESATIVADO counts as active.
struct Setor {
    QString descricao;
    QVariant detalhada;
    bool desativado = false;
};

// Assembles one Dados for one request. The lists read from the database are members because
// several tables draw on them; the tables themselves live in the Dados that the methods receive.
// It keeps references to the connection, the request and its options, so these must outlive it.
class Montagem {
public:
    // The options pointer is dereferenced here, before any method runs, which is why prepara
    // refuses a null one first.
    Montagem(Connection& c, const Pedido& p)
        : m_c(c)
        , m_p(p)
        , m_op(*p.opcoes)
    {
    }

    Dados monta(const zk::Progresso& progresso);

private:
    bool marcada(const char* chave) const { return m_op.marcada(QLatin1String(chave)); }
    bool parte(Assistente::PartePCMSO x) const { return m_p.partes.pcmso[x]; }
    zk::data::Params cli() const { return { { QStringLiteral("C"), m_p.idCliente } }; }
    // Values for the statements that name both :C (client) and :A (base year); cli serves those
    // that name the client alone.
    zk::data::Params cliAno() const
    {
        return { { QStringLiteral("C"), m_p.idCliente }, { QStringLiteral("A"), m_p.anoBase } };
    }

    void setores();
    void relatorio(Dados& d);
    void funcoes();
    void exames();
    void riscos();
    void grupos(Dados& d);
    void matriz(Dados& d);
    void quadro(Dados& d, bool& clinicos, bool& complementares);
    void calendario(Dados& d, const zk::Progresso& progresso);
    void empregados(Dados& d);
    bool subContratada(Dados& d);
    void preAnexos(Dados& d);
    void cronograma(Dados& d);
    void protocolo(Dados& d);
    void consultas(Dados& d);

    Connection& m_c;
    const Pedido& m_p;
    const Assistente::Opcoes& m_op;
    QHash<int, Setor> m_setores;
    // Per (sector, group): its function rows, exam rows; per group its agents.
    std::map<std::pair<int, int>, std::vector<QVariantList>> m_funcoes;
    std::map<int, std::vector<QVariantList>> m_exames;
    QVector<Risco> m_riscos; // by group description, then ordered agent text
    // By group, already as printed text. relatorio fills it and grupos reads it, so relatorio has
    // to run first.
    QHash<int, QString> m_periodicidades;
    QHash<int, QString> m_descGrupos;
};

void Montagem::setores()
{
    // Deactivated sectors are read as well: matriz and grupos need the flag to leave their agents
    // out of the damages.
    const Sql::RowValues rs = Sql::rowValues(m_c,
        QStringLiteral("SELECT CODIGO, DESCRICAO, DESCRICAO_DETALHADA, DESATIVADO FROM CLIENTE_SETOR WHERE "
                       "ID_CLIENTE = :C"),
        cli());
    for (qsizetype i = 0; i < rs.size(); ++i) {
        const Sql::RowValues::Row r = rs[i];
        m_setores.insert(r.value(0).toInt(),
            Setor { texto(r.value(1)), r.value(2), !r.value(3).isNull() && r.value(3).toInt() > 0 });
    }
}

// Fills mdRelatorio, the table that leads the print, and on the way the periodicity of each group.
// It takes the detailed sector text from m_setores, so setores must have run.
void Montagem::relatorio(Dados& d)
{
    const QSet<int> escolhidos(m_p.setores.begin(), m_p.setores.end());
    QHash<int, QVariant> obs;
    // Read by group in a statement of its own, without the joins below, so the remarks and
    // periodicity are found by group code when the rows are put together.
    const Sql::RowValues escopos = Sql::rowValues(m_c,
        QStringLiteral("SELECT ID_ESCOPO, OBS_FORMATACAO_PCMSO, PERIODICIDADE_EXAME_CLINICO, DESCRICAO FROM "
                       "ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A"),
        cliAno());
    for (qsizetype i = 0; i < escopos.size(); ++i) {
        const Sql::RowValues::Row r = escopos[i];
        const int g = r.value(0).toInt();
        obs.insert(g, r.value(1));
        m_periodicidades.insert(g, periodicidade(r.value(2).toString()));
        m_descGrupos.insert(g, texto(r.value(3)));
    }
    std::vector<QVariantList> linhas;
    // The joins are inner ones: a group without functions gives no row and so is not printed. The
    // sector must also be active and marked 'S' for printing. A group with three functions gives
    // three rows.
    const Sql::RowValues planejamento = Sql::rowValues(m_c,
        QStringLiteral(
            "SELECT DISTINCT S.CODIGO, S.DESCRICAO, S.PRONTO_IMPRESSAO, G.ID_ESCOPO, G.DESCRICAO, G.ANO_BASE, "
            "G.ID_CLIENTE, G.ID_SETOR, S.TURNO_TRABALHO_1, S.TURNO_TRABALHO_2, S.JORNADA_TRABALHO_1, "
            "S.JORNADA_TRABALHO_2, F.CODIGO, F.DESCRICAO FROM ESCOPO_PCMSO G JOIN CLIENTE_SETOR S ON "
            "S.ID_CLIENTE = G.ID_CLIENTE AND S.CODIGO = G.ID_SETOR JOIN CLIENTE C ON C.ID_CLIENTE = G.ID_CLIENTE "
            "JOIN ESCOPO_FUNCOES EF ON EF.ID_ESCOPO = G.ID_ESCOPO JOIN CLIENTE_FUNCAO F ON F.CODIGO = "
            "EF.ID_FUNCAO AND F.ID_CLIENTE = G.ID_CLIENTE WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A AND "
            "(S.DESATIVADO IS NULL OR S.DESATIVADO < 1) AND S.PRONTO_IMPRESSAO = 'S'"),
        cliAno());
    for (qsizetype i = 0; i < planejamento.size(); ++i) {
        const Sql::RowValues::Row r = planejamento[i];
        const int setor = r.value(0).toInt();
        // The chosen sectors are a set in memory: never part of the statement.
        if (!m_p.todosSetores && !escolhidos.contains(setor))
            continue;
        const QString descSetor = texto(r.value(1));
        const QString descFuncao = texto(r.value(13));
        const int grupo = r.value(3).toInt();
        linhas.push_back({ setor, descSetor, m_setores.value(setor).detalhada, texto(r.value(2)), grupo,
            texto(r.value(4)), r.value(5).toInt(), r.value(6).toInt(), r.value(7).toInt(), texto(r.value(8)),
            texto(r.value(9)), texto(r.value(10)), texto(r.value(11)), r.value(12).toInt(), descFuncao,
            descSetor + descFuncao, QVariant(), obs.value(grupo) });
    }
    const QStringList& f = camposRelatorio();
    // When functions are printed one by one, the order is sector, then sector plus function,
    // whatever the group. Otherwise the group's description comes before the function, which keeps
    // the functions of a group together. d.saltarFuncao must already be set at this point.
    ordena(linhas,
        d.saltarFuncao ? indices(f, { "DESC_SETOR", "DESC_SETOR_DESC_FUNCAO" })
                       : indices(f, { "DESC_SETOR", "DESCFORMATACAO", "DESC_FUNCAO" }));
    enche(*d.tabelas.at(QStringLiteral("mdRelatorio")), linhas);
}

// Collects the functions of the client's groups for the year, whether or not their sector was
// chosen; grupos later takes just those that mdRelatorio mentions. The ORDER BY on the code
// remains as tie-break for functions with equal descriptions.
void Montagem::funcoes()
{
    const Sql::RowValues rs = Sql::rowValues(m_c,
        QStringLiteral("SELECT EF.ID_ESCOPO, G.ID_SETOR, F.CODIGO, F.DESCRICAO, F.ATIVIDADES_DESENVOLVIDAS FROM "
                       "ESCOPO_FUNCOES EF JOIN ESCOPO_PCMSO G ON G.ID_ESCOPO = EF.ID_ESCOPO JOIN CLIENTE_FUNCAO F "
                       "ON F.CODIGO = EF.ID_FUNCAO AND F.ID_CLIENTE = G.ID_CLIENTE WHERE G.ID_CLIENTE = :C AND "
                       "G.ANO_BASE = :A ORDER BY EF.ID_ESCOPO, F.CODIGO"),
        cliAno());
    for (qsizetype i = 0; i < rs.size(); ++i) {
        const Sql::RowValues::Row r = rs[i];
        const int grupo = r.value(0).toInt(), setor = r.value(1).toInt();
        // A carriage return and a blank close the activities text; an empty text therefore still
        // yields these two characters.
        m_funcoes[{ setor, grupo }].push_back(
            { r.value(4).toString() + kCR + u' ', r.value(2).toInt(), setor, grupo, texto(r.value(3)) });
    }
    const QVector<int> chave = indices(camposFuncao(), { "DESCRICAO" });
    for (auto& [k, l] : m_funcoes)
        ordena(l, chave);
}

// Collects the exam rows of each group, with the name to print and in the order of the exams'
// descriptions.
void Montagem::exames()
{
    const ParametrosGerais pg = ParametrosGerais::le(m_c);
    bool tabela27 = pg.PCMSO_MOSTRAR_EXAMES_TABELA27() > 0;
    // With the per-client parameter on, the client's own setting replaces the general one in both
    // directions: it can switch the table 27 names off as well as on.
    if (pg.MOSTRAR_EXAMES_TAB27_POR_CLI() > 0)
        tabela27 = Sql::value(m_c,
                       QStringLiteral("SELECT PCMSO_MOSTRAR_EXAMES_TABELA27 FROM CLIENTE WHERE ID_CLIENTE = :C"), cli())
                       .toInt()
            > 0;
    // Looked up once per exam code and reused, since the same exam usually appears in many groups.
    QHash<QString, QString> descricoes, nomes;
    const Sql::RowValues rs = Sql::rowValues(m_c,
        QStringLiteral("SELECT X.ID_ESCOPO, X.ID_EXAME, X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, "
                       "X.DEMISSIONAL, X.MESES_APOS_ADMISSAO, X.MESES_PERIODICIDADE FROM ESCOPO_EXAMES X JOIN "
                       "ESCOPO_PCMSO G ON G.ID_ESCOPO = X.ID_ESCOPO WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A "
                       "ORDER BY X.ID_ESCOPO, X.ID_EXAME"),
        cliAno());
    for (qsizetype i = 0; i < rs.size(); ++i) {
        const Sql::RowValues::Row r = rs[i];
        const QString exame = texto(r.value(1));
        if (!descricoes.contains(exame)) {
            descricoes.insert(exame, Geral::RetornaDescExameCompl(m_c, m_p.idEmpresa, exame).trimmed());
            QString nome = descricoes.value(exame);
            if (tabela27) {
                const Geral2::TRetCodExameEsocial t27 = Geral2::RetornaCodTabela27(m_c, exame);
                // With table 27 the printed name is code, hyphen and description. The plain
                // description stays in descricoes, because the sorting below uses it and not the
                // printed name.
                nome = t27.IdCodigo.trimmed() + u'-' + t27.Descricao.trimmed();
            }
            nomes.insert(exame, nome);
        }
        m_exames[r.value(0).toInt()].push_back({ r.value(0).toInt(), exame, nomes.value(exame), texto(r.value(2)),
            texto(r.value(3)), texto(r.value(4)), texto(r.value(5)), texto(r.value(6)), r.value(7).toInt(),
            r.value(8).toInt(), descricoes.value(exame) });
    }
    // By the exam's description (the hidden last value).
    for (auto& [g, l] : m_exames) {
        std::stable_sort(l.begin(), l.end(), [](const QVariantList& a, const QVariantList& b) {
            return Geral::MenorTexto(a.last().toString(), b.last().toString());
        });
        // The sort key is dropped so that the rows again have the ten values of camposExames.
        for (QVariantList& x : l)
            x.removeLast();
    }
}

// Loads the agents of the year's groups into m_riscos, the common source of matriz and grupos. The
// left join keeps an agent that the company's catalogue lacks; its description, damages and
// catalogue risk are then empty.
void Montagem::riscos()
{
    const Sql::RowValues rs = Sql::rowValues(m_c,
        QStringLiteral("SELECT R.ID_ESCOPO, G.ID_SETOR, G.DESCRICAO, R.ID_RISCO, R.ID_AGENTE, R.INTENSIDADE, "
                       "R.GRAU_DE_RISCO, A.CODIGO_ESOCIAL, A.DESCRICAO, A.DESCRICAO_ORDENADA, "
                       "A.EFEITOS_NO_ORGANISMO, A.ID_RISCO FROM ESCOPO_RISCOS_AGENTES R JOIN ESCOPO_PCMSO G ON "
                       "G.ID_ESCOPO = R.ID_ESCOPO LEFT JOIN AGENTE A ON A.ID_EMPRESA = :E AND A.ID_AGENTE = "
                       "R.ID_AGENTE WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A"),
        { { QStringLiteral("C"), m_p.idCliente }, { QStringLiteral("A"), m_p.anoBase },
            { QStringLiteral("E"), m_p.idEmpresa } });
    for (qsizetype i = 0; i < rs.size(); ++i) {
        const Sql::RowValues::Row r = rs[i];
        Risco x;
        x.idEscopo = r.value(0).toInt();
        x.idSetor = r.value(1).toInt();
        x.descGrupo = texto(r.value(2));
        x.idRisco = texto(r.value(3));
        x.idAgente = r.value(4).toInt();
        x.intensidade = texto(r.value(5));
        x.grau = texto(r.value(6));
        x.codeSocial = texto(r.value(7));
        x.descAgente = texto(r.value(8));
        x.descAgenteOrdenada = texto(r.value(9));
        x.danos = texto(r.value(10));
        x.riscoDoAgente = texto(r.value(11));
        m_riscos << x;
    }
    // This order decides more than the print: matriz and grupos keep the first row of a repeated
    // agent, so the group whose description comes first supplies the values shown.
    std::stable_sort(m_riscos.begin(), m_riscos.end(), [](const Risco& a, const Risco& b) {
        if (const int c = Geral::ComparaTexto(a.descGrupo, b.descGrupo); c != 0)
            return c < 0;
        if (const int c = Geral::ComparaTexto(a.descAgenteOrdenada, b.descAgenteOrdenada); c != 0)
            return c < 0;
        return a.idEscopo < b.idEscopo;
    });
}

// Builds the matrix of damages by sector and the two lists beside it: the sector columns with
// their pages and the flat list of sector and agent pairs. It works on all of m_riscos, so the
// choice of sectors made for mdRelatorio does not narrow it.
void Montagem::matriz(Dados& d)
{
    QVector<MatrizRiscos::Ocorrencia> ocorrencias;
    ocorrencias.reserve(m_riscos.size());
    for (const Risco& r : m_riscos) {
        const Setor s = m_setores.value(r.idSetor);
        // One entry per item of m_riscos and in the same order; the loop further down pairs the
        // two lists by index, so no item may be skipped here.
        ocorrencias << MatrizRiscos::Ocorrencia { r.idSetor, s.descricao, s.desativado, r.idAgente, r.descAgente,
            r.descAgenteOrdenada, Geral::RetornaDescRisco(r.riscoDoAgente), r.danos };
    }
    const MatrizRiscos::Matriz m = MatrizRiscos::monta(ocorrencias);
    d.paginasDanos = m.paginas;

    MemoryTable& colunas = *d.tabelas.at(QStringLiteral("mdColunaSetores"));
    std::vector<QVariantList> cols;
    for (const MatrizRiscos::Coluna& c : m.colunas)
        cols.push_back({ c.idSetor, c.coluna, c.pagina, c.item, c.desc });
    // By sector description, then page, then column; the last two are integers and so sort by
    // value.
    ordena(cols, { 4, 2, 1 });
    enche(colunas, cols);

    // The intermediate list: one row per (sector, agent), as the marks count them.
    std::vector<QVariantList> danos;
    // Pairs of sector and agent already listed. If agent 7 appears in groups A and B of sector 3,
    // just the row of group A is kept, with its intensity and grade.
    QSet<std::pair<int, int>> vistos;
    for (int i = 0; i < m_riscos.size(); ++i) {
        const Risco& r = m_riscos[i];
        const MatrizRiscos::Ocorrencia& o = ocorrencias[i];
        if (o.setorDesativado || vistos.contains({ r.idSetor, r.idAgente }))
            continue;
        vistos.insert({ r.idSetor, r.idAgente });
        // Both stay null when the matrix has no column with this sector's description.
        QVariant pagina, coluna;
        for (const MatrizRiscos::Coluna& c : m.colunas)
            if (c.desc == o.descSetor) {
                pagina = c.pagina;
                coluna = c.coluna;
                break;
            }
        danos.push_back(
            { r.danos, r.idSetor, o.descSetor, QVariant(), QVariant(), r.idRisco, o.nomeRisco, r.idAgente, r.codeSocial,
                r.descAgente, ocorrencia(r.intensidade), r.grau, r.descAgenteOrdenada, pagina, coluna, r.idEscopo });
    }
    ordena(danos, indices(camposDanos(), { "DescSetor", "DescFuncao", "NomeRisco", "DescAgenteOrdenada" }));
    enche(*d.tabelas.at(QStringLiteral("mdPossiveisDanos")), danos);

    MemoryTable& t = *d.tabelas.at(QStringLiteral("mdDanos"));
    t.clear();
    for (const MatrizRiscos::Linha& l : m.linhas) {
        // The first 14 values follow camposMatriz by position. A matrix line covers several
        // sectors, so the fields of a single sector, function or group are null.
        QVariantList v { l.danos, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), l.nomeRisco, QVariant(),
            QVariant(), l.descAgente, QVariant(), QVariant(), l.descAgenteOrdenada, l.paginaGrupo };
        for (int j = 0; j < MatrizRiscos::kColunasPorPagina; ++j) {
            const MatrizRiscos::Celula& c = l.colunas[size_t(j)];
            // The last page may have fewer sectors than fit. The unused columns are padded with
            // nulls so that each row has the full number of fields.
            if (j < l.nColunas)
                v << c.item << c.desc << c.marcada;
            else
                v << QVariant() << QVariant() << QVariant();
        }
        t.appendRow(v);
    }
}

// Prepares the detail rows of each sector and group found in mdRelatorio, so that posicionaGrupo
// later only copies and needs no database. It depends on relatorio, funcoes, exames and riscos
// having run.
void Montagem::grupos(Dados& d)
{
    const MemoryTable& rel = *d.tabelas.at(QStringLiteral("mdRelatorio"));
    for (int i = 0; i < rel.rowCount(); ++i) {
        const int setor = rel.value(i, QStringLiteral("ID_SETOR")).toInt();
        const int grupo = rel.value(i, QStringLiteral("ID_ESCOPO")).toInt();
        // mdRelatorio repeats the pair for each function of the group; the first row builds the
        // details and the others are skipped.
        if (d.grupos.count({ setor, grupo }))
            continue;
        Grupo g;
        g.periodicidade = m_periodicidades.value(grupo);
        // Each function once per (sector, group, function).
        QSet<int> funcoes;
        for (const QVariantList& f : m_funcoes[{ setor, grupo }])
            if (!funcoes.contains(f[1].toInt())) {
                funcoes.insert(f[1].toInt());
                g.funcoes.push_back(f);
            }
        g.exames = m_exames[grupo];
        // These options blank the captions in the risk table alone; the damage rows below keep
        // their occurrence and grade.
        const bool ocultaOcorrencia = marcada("cgOcultarIntensidade");
        const bool ocultaGrau = marcada("cgOcultarGraudeRisco");
        QSet<int> agentes;
        for (const Risco& r : m_riscos) {
            if (r.idEscopo != grupo || r.idSetor != setor)
                continue;
            const QString nome = Geral::RetornaDescRisco(r.idRisco);
            const QString oc = ocultaOcorrencia ? QString() : ocorrencia(r.intensidade);
            g.riscos.push_back({ r.idRisco, nome, r.idAgente, r.codeSocial, r.descAgente, oc,
                ocultaGrau ? QString() : grauRisco(r.grau) });
            // The group's damages: its agents once each, from the active sector.
            if (m_setores.value(setor).desativado || agentes.contains(r.idAgente))
                continue;
            agentes.insert(r.idAgente);
            g.danosSetor.push_back({ r.danos, setor, m_setores.value(setor).descricao, QVariant(), QVariant(),
                r.idRisco, Geral::RetornaDescRisco(r.riscoDoAgente), r.idAgente, r.codeSocial, r.descAgente,
                ocorrencia(r.intensidade), r.grau, r.descAgenteOrdenada, QVariant(), QVariant(), grupo });
        }
        ordena(g.riscos, indices(camposRiscos(), { "NomeRisco", "DescAgente" }));
        ordena(g.danosSetor, indices(camposDanos(), { "NomeRisco", "DescAgenteOrdenada" }));
        d.grupos.emplace(std::make_pair(setor, grupo), std::move(g));
    }
}

// Processes the annual report and tells monta, through the two flags, which of its pages have
// something to print. When the part is not marked, both flags are false and the tables stay empty.
void Montagem::quadro(Dados& d, bool& clinicos, bool& complementares)
{
    clinicos = complementares = false;
    if (!parte(Assistente::PcmsoRelatorioAnual))
        return;
    // A copy, so that client and company can be set to those of this print whatever the report's
    // own request held.
    RelatorioAnual::Pedido p = m_p.relatorioAnual;
    p.idCliente = m_p.idCliente;
    p.idEmpresa = m_p.idEmpresa;
    const RelatorioAnual::Resultado r = RelatorioAnual::processa(m_c, p);
    const auto linhas = [](const QVector<RelatorioAnual::Linha>& ls, bool semToxicologico) {
        std::vector<QVariantList> v;
        for (const RelatorioAnual::Linha& l : ls) {
            // The toxicological exam is left out of the complementary table alone; the clinical
            // one is taken as it comes.
            if (semToxicologico && toxicologico(l.descTipoExame))
                continue;
            v.push_back({ l.idCliente, l.descSetor, l.descTipoExame, l.totalExames, l.totalAptos, l.totalInaptos,
                l.totalAnoSeguinte, l.nomeCliente, l.endereco, l.bairro, l.cidade, l.estado, l.cnae, l.cnpj,
                l.percentual, l.cep, l.telefone, l.idSetor });
        }
        ordena(v, { 1, 2 });
        return v;
    };
    // A table without rows prints no page: a period without closed records
    // gives no annual report at all, as the report's own screen shows none.
    const std::vector<QVariantList> clinico = linhas(r.clinico, false);
    const std::vector<QVariantList> complementar = linhas(r.complementar, true);
    // The flag needs both the user's choice and at least one row. For the complementary table the
    // rows are counted after the toxicological exam is removed, so a client with just that exam
    // gets no such page.
    clinicos = p.clinico && !clinico.empty();
    complementares = p.complementar && !complementar.empty();
    enche(*d.tabelas.at(QStringLiteral("mdTemp")), clinico);
    enche(*d.tabelas.at(QStringLiteral("mdTemp1")), complementar);
}

// Fills the vaccination table, one row per function not marked to be ignored, sorted by function.
// The wait window shows its own message meanwhile and gets the general one back at the end.
void Montagem::calendario(Dados& d, const zk::Progresso& progresso)
{
    if (!parte(Assistente::PcmsoCalendarioVacinacao))
        return;
    progresso.mostra(QStringLiteral("Processando calendário..."));
    std::vector<QVariantList> v;
    for (const CalendarioVacinacao::Linha& l : CalendarioVacinacao::carregaCalendario(m_c, m_p.idCliente)) {
        if (l.ignorar)
            continue;
        QVariantList x { l.funcao };
        for (int m : l.marcas)
            x << (m > 0);
        v.push_back(x);
    }
    ordena(v, { 0 });
    enche(*d.tabelas.at(QStringLiteral("mdCalendarioVacinacao")), v);
    progresso.mostra(kProcessandoPCMSO);
}

// Lists the client's employees whose dismissal field is null or empty. The rows go into the table
// as the statement orders them, by name and then code, without passing through ordena.
void Montagem::empregados(Dados& d)
{
    if (!parte(Assistente::PcmsoListagemEmpregados))
        return;
    QSqlQuery q = Sql::exec(m_c,
        QStringLiteral("SELECT DISTINCT E.ID_CLIENTE, E.CODIGO, E.NOME, F.DESCRICAO, F.CBO, S.DESCRICAO AS "
                       "DESCRICAO_1 FROM EMPREGADO E JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO JOIN "
                       "CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE "
                       "WHERE E.ID_CLIENTE = :C AND S.ID_CLIENTE = :C AND (E.DEMITIDO IS NULL OR E.DEMITIDO = '') "
                       "ORDER BY E.NOME, E.CODIGO"),
        cli());
    MemoryTable& t = *d.tabelas.at(QStringLiteral("qEmpregado"));
    while (q.next())
        t.appendRow({ q.value(0).toInt(), q.value(1).toInt(), texto(q.value(2)), texto(q.value(3)), texto(q.value(4)),
            texto(q.value(5)) });
}

bool Montagem::subContratada(Dados& d)
{
    const SubContratada::Dados s = SubContratada::alimenta(m_c, m_p.idCliente);
    QVariantList v;
    // The order of the three companies must follow the field list: subcontractor, contractor,
    // contracting party, seven values each.
    for (const SubContratada::Empresa* e : { &s.subcontratada, &s.contratada, &s.contratante })
        v << e->razaoSocial << e->cnpj << e->ramoAtividade << e->cnae << e->grauRisco << e->endereco << e->cep;
    const SubContratada::Contrato& k = s.contrato;
    v << k.numero << k.vigencia << k.objetivo << k.preposto << k.emailPreposto << k.gerente << k.emailGerente
      << k.gestor << k.emailGestor;
    v << s.mostraSubcontratada << s.mostraContratada << s.mostraContratante << s.mostraContrato;
    d.tabelas.at(QStringLiteral("mdSubContratada"))->appendRow(v);
    // The row is appended even when there is nothing to show; this result is what tells the page
    // selection whether the client has partners.
    return s.algumBloco();
}

void Montagem::preAnexos(Dados& d)
{
    MemoryTable& t = *d.tabelas.at(QStringLiteral("mdPDFs"));
    for (const PreAnexosPCMSO::Pagina& p : m_p.preAnexos.paginas)
        t.appendRow({ p.item, p.imagem, QVariant() });
}

// Sets the schedule's period and its number of months. Without a PCMSO row for the client and
// year, the three values keep their defaults.
void Montagem::cronograma(Dados& d)
{
    const QVariant inicio = Sql::value(m_c,
        QStringLiteral("SELECT FIRST 1 DATA_INICIO FROM PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A ORDER BY "
                       "ID_PCMSO"),
        cliAno());
    if (!inicio.isValid())
        return;
    // A start day the month lacks falls back to the 1st, as the schedule does.
    d.dataIniCrono
        = Geral2::RetornaPeriodoCronogramaPCMSOPPRA(m_c, QStringLiteral("PCMSO"), m_p.idCliente, m_p.anoBase).inicio;
    const QDate dataInicio = inicio.toDate();
    if (dataInicio.isValid())
        d.dataFimCrono = dataInicio.addYears(1).addDays(-1);
    if (d.dataIniCrono.isValid() && d.dataFimCrono.isValid())
        d.qtdMesesOcorridos = Geral2::QtdMesesOcorridos(d.dataIniCrono, d.dataFimCrono);
}

// Chooses the form of the protocol. The print option comes first, then the combined form, which
// wins over the choice between summary and complete. The logo is read just when there is a
// protocol.
void Montagem::protocolo(Dados& d)
{
    if (!marcada("cgImprimirProtocolo"))
        d.protocolo = Protocolo::Nenhum;
    else if (marcada("cg2em1"))
        d.protocolo = Protocolo::Combinado;
    else
        d.protocolo = m_p.protocoloResumido ? Protocolo::Resumido : Protocolo::Completo;
    if (d.protocolo == Protocolo::Nenhum)
        return;
    const ParametrosUsuario u = ParametrosUsuario::le(m_c, m_p.idEmpresa, m_p.idUsuario);
    // Both conditions are needed: the user's parameter set to 1 and an image actually stored.
    if (u.MOSTRAR_LOGOTIPO_OUTROS_REL() == 1 && !u.LOGOTIPO_EMPRESA().isEmpty())
        d.logoProtocolo.loadFromData(u.LOGOTIPO_EMPRESA());
}

// Adds the tables that are plain query results. Their fields come from the SELECT and not from a
// list in this file, so a renamed column reaches the report directly.
void Montagem::consultas(Dados& d)
{
    const auto le = [&](const char* nome, const QString& sql, const zk::data::Params& p) {
        QSqlQuery q = Sql::exec(m_c, sql, p);
        d.tabelas[QLatin1String(nome)] = std::make_shared<zk::report::QueryResult>(q);
    };
    le("qCronogramaAtivItens",
        QStringLiteral("SELECT * FROM CRONOGRAMA_DE_ATIV_ITENS WHERE ID_EMPRESA = :E AND ID_CRONOGRAMA = :K ORDER BY "
                       "DATA_INICIAL, ID_ITEM"),
        { { QStringLiteral("E"), m_p.idEmpresa }, { QStringLiteral("K"), m_p.idCronograma } });
    le("qNR7", QStringLiteral("SELECT * FROM CONFIGURA_NR7 ORDER BY ID_CODIGO"), {});
    le("qBiografia", QStringLiteral("SELECT * FROM BIOGRAFIA WHERE DESCRICAO = :D ORDER BY ID_BIOGRAFIA"),
        { { QStringLiteral("D"), QStringLiteral("BIBLIOGRAFIA PCMSO") } });
    // No client matches 0: an empty table with the columns when revisions are off.
    le("qPCMSOControleRevisoes",
        QStringLiteral("SELECT * FROM PCMSO_CONTROLE_REVISOES WHERE ID_CLIENTE = :C ORDER BY ITEM_REVISAO, ID_CODIGO"),
        { { QStringLiteral("C"), marcada("cgMostrarRevisoesPCMSO") ? m_p.idCliente : 0 } });
}

// Runs the steps in the order their data requires. The progress values are fixed marks between
// steps, not a measure of the rows read.
Dados Montagem::monta(const zk::Progresso& progresso)
{
    Dados d;
    // The tables exist before any step runs, because the steps fetch them with at(), which throws
    // for an unknown name. A part that was not marked thus still leaves an empty table with its
    // fields.
    for (const auto& [nome, f] : std::initializer_list<std::pair<const char*, QStringList>> {
             { "mdRelatorio", camposRelatorio() }, { "mdVirtual", campos({ "virtual" }) },
             { "mdFuncao", camposFuncao() }, { "qExames", camposExames() }, { "mdRiscos", camposRiscos() },
             { "mdPossiveisDanos", camposDanos() }, { "mdPossiveisDanosSetor", camposDanos() },
             { "mdColunaSetores", campos({ "ID_SETOR", "COLUNA", "PAGINA", "ITEM", "DESC" }) },
             { "mdDanos", camposMatriz() }, { "mdTemp", camposQuadro() }, { "mdTemp1", camposQuadro() },
             { "mdCalendarioVacinacao", camposCalendario() },
             { "qEmpregado", campos({ "ID_CLIENTE", "CODIGO", "NOME", "DESCRICAO", "CBO", "DESCRICAO_1" }) },
             { "mdSubContratada", camposSubContratada() }, { "mdPDFs", campos({ "Item", "Imagem", "CaminhoDaFoto" }) },
             { "mdInfAdicSelecionadoPCMSO", campos({ "IdAnexo", "Descricao", "Ordem" }) } })
        d.tabelas.emplace(QLatin1String(nome), nova(f));
    // Set before relatorio, which picks its sort order by it; posicionaGrupo reads it again for
    // each row.
    d.saltarFuncao = marcada("cgSaltarFuncaoPCMSO");
    // Adds up the marks of the parts. A sum of 1 together with a marked NR7 means that NR7 is the
    // sole part chosen.
    const int marcadas = std::accumulate(m_p.partes.pcmso.begin(), m_p.partes.pcmso.end(), 0);
    d.somenteNR7 = marcadas == 1 && parte(Assistente::PcmsoNR7);
    // A single row, so that a report driven by this table runs once even with no planning to
    // print.
    d.tabelas.at(QStringLiteral("mdVirtual"))->appendRow({ 1 });

    setores();
    avanca(progresso, 5);
    relatorio(d);
    avanca(progresso, 15);
    funcoes();
    exames();
    riscos();
    avanca(progresso, 30);
    matriz(d);
    grupos(d);
    avanca(progresso, 50);
    bool clinicos = false, complementares = false;
    quadro(d, clinicos, complementares);
    avanca(progresso, 70);
    calendario(d, progresso);
    empregados(d);
    avanca(progresso, 85);
    PaginasPCMSO::Achados a;
    // The page selection below depends on what was found, so the partners and the annual report
    // have to be processed before it.
    a.temParceiras = subContratada(d);
    a.anexoSelecionado = !m_p.anexos.isEmpty();
    a.preAnexoSelecionado = m_p.preAnexos.selecionado && !m_p.preAnexos.paginas.isEmpty();
    a.quadroClinicos = clinicos;
    a.quadroComplementares = complementares;
    d.paginas = PaginasPCMSO::habilitadas(m_p.partes, m_op, a);
    preAnexos(d);
    for (const AnexosSel::Selecionado& x : m_p.anexos)
        d.tabelas.at(QStringLiteral("mdInfAdicSelecionadoPCMSO"))->appendRow({ x.idAnexo, x.descricao, x.ordem });
    cronograma(d);
    protocolo(d);
    consultas(d);
    // Without the introduction part the table is still created, empty and with the same two
    // fields, so conjuntos can find it.
    d.tabelas[QStringLiteral("qIntroducao")] = parte(Assistente::PcmsoIntroducao)
        ? introducao(m_c, m_p.idCliente)
        : nova(campos({ "TEXTO", "TITULO_SUMARIO" }));
    avanca(progresso, 100);
    return d;
}

} // namespace

// The caption of a group's clinical exam. An empty code counts as "P", by age range, whose four
// lines are separated by carriage returns. Letters are compared in upper case as stored: "A" gives
// "ANUAL", while "a" or an unknown code gives empty text.
QString periodicidade(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty() || c == u"P")
        return QStringLiteral("POR FX.ETÁRIA:") + kCR + QStringLiteral("  ANUAL (Menor que 18 anos)") + kCR
            + QStringLiteral("  ANUAL (Maior que 45 anos)") + kCR + QStringLiteral("  BIANUAL (Entre 18 e 45 anos)");
    if (c == u"A")
        return QStringLiteral("ANUAL");
    if (c == u"S")
        return QStringLiteral("SEMESTRAL");
    if (c == u"T")
        return QStringLiteral("TRIMESTRAL");
    if (c == u"B")
        return QStringLiteral("BIANUAL");
    return {};
}

// Caption of a stored intensity letter; an empty or unknown letter prints nothing.
QString ocorrencia(const QString& intensidade)
{
    const QString i = intensidade.trimmed();
    if (i == u"C")
        return QStringLiteral("Contínuo");
    if (i == u"I")
        return QStringLiteral("Intermitente");
    if (i == u"E")
        return QStringLiteral("Eventual");
    return {};
}

// Caption of a stored grade letter, empty for an unknown one. The damage tables carry the letter
// itself and do not pass through here.
QString grauRisco(const QString& grau)
{
    const QString g = grau.trimmed();
    if (g == u"P")
        return QStringLiteral("Pequeno");
    if (g == u"M")
        return QStringLiteral("Médio");
    if (g == u"G")
        return QStringLiteral("Grande");
    return {};
}

// Compares the whole description without accents, case or outer blanks: " Toxicológico " matches,
// while a longer name that merely contains the word does not.
bool toxicologico(const QString& descTipoExame)
{
    return Geral::RemoveAcentos(descTipoExame.trimmed()).toUpper() == QLatin1String("TOXICOLOGICO");
}

// Throws with the name in the message instead of returning a null pointer, so callers can
// dereference the result directly.
Tabela Dados::tabela(const QString& nome) const
{
    const auto it = tabelas.find(nome);
    if (it == tabelas.end())
        throw zk::Error(QStringLiteral("Tabela do PCMSO desconhecida: ") + nome);
    return it->second;
}

// The entry point. The checks come before Montagem is built, because its constructor already uses
// the options. The builder lives for this call alone; the returned Dados holds the tables.
Dados prepara(Connection& c, const Pedido& p, const zk::Progresso& progresso)
{
    if (p.idCliente <= 0 || !p.opcoes)
        throw zk::Error(QStringLiteral("Selecione o cliente e as opções do PCMSO."));
    return Montagem(c, p).monta(progresso);
}

// Loads the detail tables for one row of mdRelatorio and returns the group's periodicity text. It
// changes the shared tables in place, so it must be called again for each row before that row's
// details are read.
QString posicionaGrupo(Dados& d, int linha)
{
    const MemoryTable& rel = *d.tabela(QStringLiteral("mdRelatorio"));
    MemoryTable& funcoes = *d.tabela(QStringLiteral("mdFuncao"));
    MemoryTable& exames = *d.tabela(QStringLiteral("qExames"));
    MemoryTable& riscos = *d.tabela(QStringLiteral("mdRiscos"));
    MemoryTable& danos = *d.tabela(QStringLiteral("mdPossiveisDanosSetor"));
    // Cleared before the row is checked: for a row out of range or without a group, the tables end
    // up empty instead of keeping the previous group's rows.
    for (MemoryTable* t : { &funcoes, &exames, &riscos, &danos })
        t->clear();
    if (linha < 0 || linha >= rel.rowCount())
        return {};
    const int setor = rel.value(linha, QStringLiteral("ID_SETOR")).toInt();
    const int grupo = rel.value(linha, QStringLiteral("ID_ESCOPO")).toInt();
    const auto it = d.grupos.find({ setor, grupo });
    if (it == d.grupos.end())
        return {};
    const Grupo& g = it->second;
    const int funcao = rel.value(linha, QStringLiteral("ID_FUNCAO")).toInt();
    // With functions printed one by one, just the function of this row is kept; otherwise the
    // whole group's. For a group with functions 4 and 9, a row of function 9 gives one line in the
    // first case and two in the second.
    for (const QVariantList& f : g.funcoes)
        if (!d.saltarFuncao || f[1].toInt() == funcao)
            funcoes.appendRow(f);
    enche(exames, g.exames);
    enche(riscos, g.riscos);
    enche(danos, g.danosSetor);
    return g.periodicidade;
}

// Pairs the data set names used by the report with the tables. The pointers are shared, not copies
// of the rows, so the list can be made once and still follow posicionaGrupo. A table absent from
// Dados makes it throw.
std::vector<std::pair<QString, Tabela>> conjuntos(const Dados& d)
{
    std::vector<std::pair<QString, Tabela>> r;
    const auto liga = [&](const char* conjunto, const char* tabela) {
        r.emplace_back(QLatin1String(conjunto), d.tabela(QLatin1String(tabela)));
    };
    // With NR7 as the sole part, the leading data set is the one-row table, so the report does not
    // repeat for each planned function.
    liga("frxdsEscopo", d.somenteNR7 ? "mdVirtual" : "mdRelatorio");
    liga("frxdsFuncoes", "mdFuncao");
    liga("frxdsExames", "qExames");
    liga("frxdsRiscos", "mdRiscos");
    liga("frxDanos", "mdDanos");
    liga("frxdsPossiveisDanosSetor", "mdPossiveisDanosSetor");
    liga("frxdsFicha", "mdTemp");
    liga("frxdsFicha1", "mdTemp1");
    liga("frxdsCalendarioVacinacao", "mdCalendarioVacinacao");
    liga("frxdsListagemEmpregados", "qEmpregado");
    liga("frxSubContratada", "mdSubContratada");
    liga("frdsPDFs", "mdPDFs");
    liga("frxNR7", "qNR7");
    liga("frxdsBiografiaPCMSO", "qBiografia");
    liga("frxRevisoesPCMSO", "qPCMSOControleRevisoes");
    liga("frxdsInfAdic", "mdInfAdicSelecionadoPCMSO");
    liga("frxdsCronograma", "qCronogramaAtivItens");
    liga("frxdsIntroducao", "qIntroducao");
    return r;
}

// The introduction text for the client's PCMSO, as a table of at most one row: the first selected
// item that still exists in the library. If items 4 and 9 are selected and 4 was deleted, the row
// is that of 9; with none left the table stays empty.
Tabela introducao(Connection& c, int idCliente)
{
    Tabela t = nova(campos({ "TEXTO", "TITULO_SUMARIO" }));
    for (const Introducoes::Item& i : Introducoes::processa(c, idCliente, QStringLiteral("PCMSO"))) {
        if (!i.sel)
            continue;
        const auto r = Sql::rows(c,
            QStringLiteral("SELECT TEXTO, TITULO_SUMARIO FROM INTRODUCAO WHERE ID_CODIGO = :I AND ID_TIPO = 'PCMSO'"),
            { { QStringLiteral("I"), i.id } });
        if (r.empty())
            continue; // chosen once, deleted from the library since
        // The text is passed on as raw bytes, so no conversion to a string touches its content.
        t->appendRow({ r.front().value(0).toByteArray(), r.front().value(1).toString() });
        break;
    }
    return t;
}

} // namespace DadosPCMSO
