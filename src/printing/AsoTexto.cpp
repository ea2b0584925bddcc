/*
 * Builds the text-mode ASO pages from the database and turns them into one printer job. imprime
 * drives the run: campos reads an employee's texts, pagina sets them at the positions of a Layout,
 * and the finished pages go together to bytesDoTrabalho. The caller loads the Layout beforehand
 * through layout, because imprime takes it as an argument and has no fallback for an empty table.
 * Texts are wrapped twice, first in campos to the form's box width and again in pagina when the
 * layout's column leaves less room. destino and opcoesEscP take no part in the run; they only read
 * installation settings for the caller.
 */
#include "printing/AsoTexto.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/Instalacao.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;
using zk::dotmatrix::Atributo;

namespace AsoTexto {

namespace {

// Null and blank columns both come out as an empty string, so callers need only one isEmpty test.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Accepts a column delivered as a date or as a date with time; null gives an invalid QDate, which
// callers test with isValid.
QDate dataDe(const QVariant& v)
{
    if (v.isNull())
        return {};
    return v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

// The columns are looked up by name at run time. QSqlRecord gives an invalid variant for a name
// the row lacks, so a typing error here shows up as position 0 and not as a build error.
Posicao pos(const QSqlRecord& r, const char* linha, const char* coluna)
{
    return { r.value(QLatin1String(linha)).toInt(), r.value(QLatin1String(coluna)).toInt() };
}

// "NOME CRM:123" of the active physician of that name; empty when none is chosen.
QString medico(zk::data::Connection& c, const QString& nome)
{
    // kNaoInformado starts with a space, so the trimmed forms are compared as well; a name that
    // was trimmed on its way here still counts as no choice.
    if (nome.trimmed().isEmpty() || nome == kNaoInformado || nome.trimmed() == kNaoInformado.trimmed())
        return {};
    // When two active physicians share the name, the lowest ID_MEDICO wins, which keeps the result
    // the same from run to run.
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 NOME, CRM FROM MEDICO WHERE TRIM(NOME) = :N AND COALESCE(INATIVO, 0) = 0 "
                       "ORDER BY ID_MEDICO"),
        { { QStringLiteral("N"), nome.trimmed() } });
    if (rs.empty())
        return {};
    return txt(rs.front().value(0)) + QStringLiteral(" CRM:") + txt(rs.front().value(1));
}

} // namespace

std::optional<Layout> layout(zk::data::Connection& c)
{
    // Ordered by key so that the same row is chosen each time, should the table hold several.
    const auto rs = Sql::rows(c, QStringLiteral("SELECT FIRST 1 * FROM ASO_CONFIGURACAO ORDER BY ID_CODIGO"));
    if (rs.empty())
        return std::nullopt;
    const QSqlRecord& r = rs.front();
    Layout l;
    l.nome = pos(r, "NOME_L", "NOME_C");
    l.nascimento = pos(r, "DT_NASC_L", "DT_NASC_C");
    l.empresa = pos(r, "EMPRESA_L", "EMPRESA_C");
    l.estadoCivil = pos(r, "ESTADO_CIVIL_L", "ESTADO_CIVIL_C");
    l.funcao = pos(r, "FUNCAO_L", "FUNCAO_C");
    l.setor = pos(r, "SETOR_L", "SETOR_C");
    l.documento = pos(r, "DOC_IDENT_L", "DOC_IDENT_C");
    l.tipoExame = pos(r, "TIPO_EXAME_CLINICO_L", "TIPO_EXAME_CLINICO_C");
    l.riscos = pos(r, "RISCOS_L", "RISCOS_C");
    l.exames = pos(r, "EXAMES_COMPL_L", "EXAMES_COMPL_C");
    l.apto = pos(r, "APTO_L", "APTO_C");
    l.inapto = pos(r, "INAPTO_L", "INAPTO_C");
    l.emissao = pos(r, "DATA_EMISSAO_L", "DATA_EMISSAO_C");
    l.dataExame = pos(r, "DATA_EXAME_L", "DATE_EXAME_C");
    l.proxPeriodico = pos(r, "DATE_PROX_PERIODICO_L", "DATE_PROX_PERIODICO_C");
    l.medicoExaminador = pos(r, "MEDICO_EXAMI_L", "MEDICO_EXAMI_C");
    l.nomeDeclaracao = pos(r, "NOME_DECLARACAO_L", "NOME_DECLARACAO_C");
    l.medicoCoordenador = pos(r, "MEDICO_COORD_L", "MEDICO_COORD_C");
    l.mensagem = pos(r, "MENSAGEM_ASO_L", "MENSAGEM_ASO_C");
    return l;
}

// Without a parameters row the struct's defaults stand: every switch off and no message.
Configuracao configuracao(zk::data::Connection& c)
{
    Configuracao k;
    const ParametrosGerais g = ParametrosGerais::le(c);
    if (!g.existe())
        return k;
    k.modeloNovo = g.ASO_MODELO_NOVO() > 0;
    k.naoMostrarRiscos = g.ASO_PADRAO_NAO_MOSTRAR_RISCOS() > 0;
    k.naoMostrarExaminador = g.ASO_NAO_MOSTRAR_MEDICO_EXAMIN() > 0;
    // Unlike the switches above, which need a value over 0, this one is on for a negative value
    // too.
    k.ausenciaNaoMostrar = g.AUSENCIA_DE_RISCOS_NAO_MOSTRAR() != 0;
    k.mensagem = g.ASO_MENSAGEM().trimmed();
    return k;
}

// A name of 27 characters is padded and one of 28 is returned untouched, so long names are not cut
// here.
QString nomeEmpregado(const QString& nome, bool modeloNovo)
{
    if (modeloNovo || nome.size() > 27)
        return nome;
    return Geral::Padl(nome, 28);
}

// The code runs from 1 to 6, while AsoPreenchido::Registro keeps an index from 0 to 5, so the two
// must not be mixed. Code "2" with sex "M" gives CASADO; with any other sex, blank included, it
// gives CASADA. Text that is not a number, or is out of range, gives NAO INFORMADO.
QString estadoCivil(const QString& codigo, const QString& sexo)
{
    static const QStringList masculino
        = { QStringLiteral("SOLTEIRO"), QStringLiteral("CASADO"), QStringLiteral("VIUVO"), QStringLiteral("SEPARADO"),
              QStringLiteral("DIVORCIADO"), QStringLiteral("UNIÃO ESTÁVEL") };
    static const QStringList feminino = { QStringLiteral("SOLTEIRA"), QStringLiteral("CASADA"), QStringLiteral("VIUVA"),
        QStringLiteral("SEPARADA"), QStringLiteral("DIVORCIADA"), QStringLiteral("AMASIADA") };
    bool ok = false;
    const int i = codigo.trimmed().toInt(&ok);
    if (!ok || i < 1 || i > 6)
        return QStringLiteral("NAO INFORMADO");
    return (sexo.trimmed() == QLatin1String("M") ? masculino : feminino).at(i - 1);
}

// The RG wins whenever it is filled in; the CTPS is used only without one, and with neither the
// field stays empty.
QString documento(const QString& rg, const QString& orgao, const QString& ctps)
{
    if (!rg.trimmed().isEmpty())
        return QStringLiteral("RG: ") + rg.trimmed() + QLatin1Char(' ') + orgao;
    if (!ctps.trimmed().isEmpty())
        return QStringLiteral("CTPS: ") + ctps;
    return {};
}

// Expects agents of one group to stand next to each other, as agentesDoGrupo orders them; a group
// that came back later in the list would get a second heading. Agents a and b of group X followed
// by c of group Y give "X(s): a - b, Y(s): c", with X and Y as RetornaDescRisco words them.
QString textoRiscos(const QVector<Agente>& agentes, bool ausenciaNaoMostrar)
{
    if (agentes.isEmpty())
        return ausenciaNaoMostrar ? QString() : QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS");
    QString t = Geral::RetornaDescRisco(agentes.front().idRisco) + QStringLiteral("(s): ");
    for (qsizetype i = 0; i < agentes.size(); ++i) {
        if (i > 0 && agentes[i].idRisco != agentes[i - 1].idRisco)
            t += QStringLiteral(", ") + Geral::RetornaDescRisco(agentes[i].idRisco) + QStringLiteral("(s): ");
        t += agentes[i].descricao.trimmed();
        // The dash goes in only when the next agent is of the same group; at a change of group the
        // comma and new heading separate them instead.
        if (i + 1 < agentes.size() && agentes[i + 1].idRisco == agentes[i].idRisco)
            t += QStringLiteral(" - ");
    }
    return t;
}

// Sorting by ID_RISCO first is what keeps each group together for textoRiscos; ID_AGENTE last
// settles equal descriptions.
QVector<Agente> agentesDoGrupo(zk::data::Connection& c, int idEscopo)
{
    QVector<Agente> agentes;
    if (idEscopo != 0)
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT A.ID_RISCO, A.ID_EMPRESA, A.ID_AGENTE FROM ESCOPO_RISCOS_AGENTES R JOIN AGENTE "
                                "A ON A.ID_AGENTE = R.ID_AGENTE WHERE R.ID_ESCOPO = :E ORDER BY A.ID_RISCO, "
                                "A.DESCRICAO_ORDENADA, A.ID_AGENTE"),
                 { { QStringLiteral("E"), idEscopo } }))
            agentes.push_back({ txt(r.value(0)), Geral::RetornaDescAgente(c, r.value(1).toInt(), r.value(2).toInt()) });
    return agentes;
}

// With width 5, "ab cdefghijk lm" gives "ab", "cdefg", "hijk" and "lm": the long word closes the
// current line, is cut into full pieces, and its remainder starts a new line. Runs of blanks and
// line breaks count as one space, and blank text gives no lines.
QStringList quebraLinhas(const QString& texto, int largura)
{
    QStringList linhas;
    // A width of 0 would keep the splitting loop below from ever shortening the word, so it must
    // be turned away first.
    if (largura < 1)
        return linhas;
    QString atual;
    const auto fecha = [&] {
        if (!atual.isEmpty())
            linhas << atual;
        atual.clear();
    };
    for (QString palavra : texto.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        while (palavra.size() > largura) {
            fecha();
            linhas << palavra.left(largura);
            palavra = palavra.mid(largura);
        }
        // The 1 counts the joining space: with width 5, "ab" and "cd" fit exactly as "ab cd".
        if (atual.isEmpty())
            atual = palavra;
        else if (atual.size() + 1 + palavra.size() <= largura)
            atual += QLatin1Char(' ') + palavra;
        else {
            fecha();
            atual = palavra;
        }
    }
    fecha();
    return linhas;
}

// Gathers the texts without regard to the page: the switch that hides the risks and the dismissal
// rule for the next periodic date are applied later, in pagina. An employee code that is not found
// gives empty texts, and imprime still adds a page for it.
Campos campos(zk::data::Connection& c, int idEmpregado, const Opcoes& o, const Configuracao& cfg,
    const ExamesDevidos::Parametros& p)
{
    Campos k;
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT NOME, SEXO, ESTADO_CIVIL, RG, RG_ORGAO_EXPEDIDOR, CTPS, DATA_NASCIMENTO, NOME_CLIENTE, "
                       "ID_CLIENTE, CODIGO_SETOR, CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"),
        { { QStringLiteral("E"), idEmpregado } });
    if (rs.empty())
        return k;
    const QSqlRecord& e = rs.front();
    const int idCliente = e.value(8).toInt();
    const int setor = e.value(9).toInt();
    const int funcao = e.value(10).toInt();
    k.nome = nomeEmpregado(txt(e.value(0)), cfg.modeloNovo);
    k.nomeDeclaracao = k.nome;
    k.estadoCivil = estadoCivil(txt(e.value(2)), txt(e.value(1)));
    k.documento = documento(txt(e.value(3)), txt(e.value(4)), txt(e.value(5)));
    if (!o.naoMostrarNascimento && dataDe(e.value(6)).isValid())
        k.nascimento = dataDe(e.value(6)).toString(QStringLiteral("dd/MM/yyyy"));
    // The employee's own client names the company (a holding's run spans several).
    const auto cli
        = Sql::rows(c, QStringLiteral("SELECT RAZAO_SOCIAL, COORDENACAO_TIPO FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), idCliente } });
    // For the walk-in client the company is the NOME_CLIENTE kept on the employee's own row, as
    // the client registry's name would not tell these people apart.
    const QString razao = o.clienteAvulso ? txt(e.value(7)) : (cli.empty() ? QString() : txt(cli.front().value(0)));
    k.empresa = Geral::Padl(razao, 47);
    k.funcao = Geral::Padl(Geral::RetornaDescFuncao(c, idCliente, funcao), 60);
    k.setor = Geral::RetornaDescSetor(c, idCliente, setor);
    k.tipoExame = o.tipoExame;
    const QDate d = o.exames.dataAso;
    // Issue date, exam date and next periodic date all derive from the ASO date, so without a
    // valid one all three stay blank.
    if (d.isValid()) {
        k.emissao = Geral::DataExtenso(d);
        k.dataExame = d.toString(QStringLiteral("dd/MM/yy"));
        k.proxPeriodico = Geral::SomaAno(d, 1).toString(QStringLiteral("dd/MM/yy"));
    }
    if (!cfg.naoMostrarExaminador)
        k.medicoExaminador = medico(c, o.medicoExaminador);
    // Type 2 is the value that ImpressaoFicha::credenciados selects accredited clients by; such
    // clients, like the walk-in client, get no coordinating physician.
    const bool coordenacao2 = !cli.empty() && cli.front().value(1).toInt() == 2;
    if (!o.clienteAvulso && !coordenacao2)
        k.medicoCoordenador = medico(c, o.medicoCoordenador);
    k.mensagem = cfg.mensagem;

    const auto grupo = Geral2::GrupoPCMSOEmpregado(c, idCliente, setor, funcao);
    // Scope 0 stands for no group; agentesDoGrupo then returns nothing, and the risk text becomes
    // the absence wording or stays empty.
    const int idEscopo = grupo ? grupo->idEscopo : 0;
    k.riscos = quebraLinhas(textoRiscos(agentesDoGrupo(c, idEscopo), cfg.ausenciaNaoMostrar), kLarguraQuebra);
    QString exames;
    // The pieces are joined with nothing between them, so any separator has to come from
    // pecaDaLista itself.
    for (const auto& x : ExamesDevidos::examesDoGrupo(c, idEscopo, o.exames.tipo, o.exames.ignorarTipo))
        exames += ExamesDevidos::pecaDaLista(x.descricao, p, o.exames.dataComplementar);
    if (exames.isEmpty())
        exames = ExamesDevidos::textoSemExames(p.mensagemSemExames);
    k.exames = quebraLinhas(exames, kLarguraQuebra);
    return k;
}

// The fields go into a cell buffer, condensed unless poe is given another attribute.
PaginaTexto pagina(const Campos& k, const Layout& l, const Configuracao& cfg, bool demissional)
{
    PaginaTexto p(kLinhasPagina, kColunasPagina);
    const auto poe = [&](const Posicao& at, const QString& t, Atributo a = Atributo::Condensado) {
        p.escreve(at.linha, at.coluna, t, a);
    };
    poe(l.nome, k.nome, Atributo::Negrito);
    poe(l.nascimento, k.nascimento);
    poe(l.empresa, k.empresa);
    poe(l.estadoCivil, k.estadoCivil);
    poe(l.funcao, k.funcao);
    poe(l.setor, k.setor);
    poe(l.documento, k.documento);
    poe(l.tipoExame, k.tipoExame, Atributo::Negrito);
    // Lines wider than the room left on the page are wrapped again to fit,
    // never cut at the page's edge.
    const auto bloco = [&](const Posicao& at, const QStringList& linhas, int maximo) {
        // Columns count from 1: column 1 leaves 80 characters and column 10 leaves 71. The lower
        // bound of 1 matters for a column past the edge, since quebraLinhas returns no lines at
        // all for a width of 0.
        const int espaco = std::max(1, kColunasPagina - std::max(at.coluna, 1) + 1);
        const bool cabe
            = std::all_of(linhas.cbegin(), linhas.cend(), [&](const QString& x) { return x.size() <= espaco; });
        // If a single line is too wide the whole block is joined and wrapped anew, which can raise
        // the number of lines. The limit is applied after that, so lines beyond `maximo` are not
        // printed.
        const QStringList usadas = cabe ? linhas : quebraLinhas(linhas.join(QLatin1Char(' ')), espaco);
        for (int i = 0; i < maximo && i < usadas.size(); ++i)
            poe({ at.linha + i, at.coluna }, usadas.at(i));
    };
    if (!cfg.naoMostrarRiscos)
        bloco(l.riscos, k.riscos, kLinhasRiscos);
    bloco(l.exames, k.exames, kLinhasExames);
    // An ASO printed ahead of the exam carries no conclusion: fit and unfit stay blank.
    poe(l.emissao, k.emissao);
    poe(l.dataExame, k.dataExame);
    if (!demissional)
        poe(l.proxPeriodico, k.proxPeriodico);
    poe(l.medicoExaminador, k.medicoExaminador);
    poe(l.nomeDeclaracao, k.nomeDeclaracao);
    poe(l.medicoCoordenador, k.medicoCoordenador);
    poe(l.mensagem, k.mensagem, Atributo::NegritoItalico);
    return p;
}

// The settings are read once before the loop, so all pages of a run follow the same ones.
Impressao imprime(zk::data::Connection& c, const QVector<int>& empregados, const Opcoes& o, const Layout& l,
    const zk::dotmatrix::OpcoesEscP& escp, const std::function<bool()>& cancelar)
{
    Impressao r;
    const Configuracao cfg = configuracao(c);
    const ExamesDevidos::Parametros p = ExamesDevidos::parametros(c);
    bool cancelado = false;
    for (int id : empregados) {
        r.paginas.push_back(pagina(campos(c, id, o, cfg, p), l, cfg, o.exames.tipo == ExamesDevidos::Demissional));
        // Asked after the page is stored, so a cancelled run holds at least one page; a cancel on
        // the last employee marks the job cancelled although every page is there.
        if (cancelar && cancelar()) {
            cancelado = true;
            break;
        }
    }
    r.trabalho = zk::dotmatrix::bytesDoTrabalho(r.paginas, escp);
    // Must follow the assignment above, which replaces the whole job and would wipe the flag.
    r.trabalho.cancelado = cancelado;
    return r;
}

// The file setting takes precedence over the queue; one made of blanks counts as not set.
zk::dotmatrix::Destino destino()
{
    using zk::dotmatrix::Destino;
    const QString arquivo = Instalacao::valor(QStringLiteral("ArquivoAsoMatricial"), QString()).trimmed();
    if (!arquivo.isEmpty())
        return { Destino::Tipo::Arquivo, arquivo };
    return { Destino::Tipo::Fila, Instalacao::valor(QStringLiteral("ImpressoraAsoMatricial"), QString()).trimmed() };
}

// Only "437" changes anything; for other values the default of OpcoesEscP stays in force.
zk::dotmatrix::OpcoesEscP opcoesEscP()
{
    zk::dotmatrix::OpcoesEscP o;
    if (Instalacao::valor(QStringLiteral("CodigoPaginaMatricial"), QStringLiteral("850")).trimmed()
        == QLatin1String("437"))
        o.paginaCodigo = zk::dotmatrix::PaginaCodigo::PC437;
    return o;
}

} // namespace AsoTexto
