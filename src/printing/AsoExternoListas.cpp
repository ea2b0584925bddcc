/*
 * Builds the exam, risk and authorisation lists of one employee from the exams and agents of a
 * scope group. examesDoGrupo and agentes run the two base queries, and the public functions turn
 * their rows into the printing shapes by column position, so the select lists and their readers
 * must change together. The authorisations take the group from the row through grupoDaLinha,
 * choose a destination per exam, sort, drop repeats and fill in the employee's and the
 * destination's data. A MemoriaAutorizacoes passed from call to call keeps what the employees
 * share, and holds good only while the options stay the same.
 */
#include "printing/AsoExternoListas.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "printing/AsoExternoLeitura.h"
#include "printing/AsoExternoVariaveis.h"
#include "printing/ContextoImpressao.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

namespace Sql = zk::data::Sql;
using AsoExternoLeitura::memo;
using namespace ImpressaoFicha;

namespace AsoExternoListas {

namespace {

// A null column and a blank one both come out empty, so callers need to test only for emptiness.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Accepts a date or a timestamp value and keeps the day alone; null gives an invalid QDate.
QDate dataDe(const QVariant& v)
{
    if (v.isNull())
        return {};
    return v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

// The position in the array is the kind's number, so the order must not change: 1 gives PERIODICO.
// Outside 0 to 4 the result is null, and examesDoGrupo then adds no filter. The name is joined
// into the SQL text, since a column cannot be a bound parameter, and so has to come from this
// fixed list.
const char* colunaDoTipo(int tipo)
{
    static const char* c[] = { "ADMISSIONAL", "PERIODICO", "MUDANCA", "RETORNO", "DEMISSIONAL" };
    return tipo >= 0 && tipo < 5 ? c[tipo] : nullptr;
}

// The group's exams with their exam type of the company, by description.
std::vector<QSqlRecord> examesDoGrupo(zk::data::Connection& c, int idEscopo, int tipo, bool ignorarTipo, int idEmpresa)
{
    if (idEscopo == 0)
        return {};
    // Readers use the positions: 0 code, 1 description, 2 table-27 code, 3 the no-eSocial flag, 4
    // and 5 the agreement and the secondary one, 6 the table-27 description, null when the code
    // has no row there. A new column belongs at the end.
    QString sql = QStringLiteral(
        "SELECT T.CODIGO, T.DESCRICAO, T.CODIGO_ESOCIAL_TABELA_27, T.NAO_GERAR_EVENTO_ESOCIAL, T.ID_CONVENIO, "
        "T.ID_CONVENIO_SECUNDARIO, (SELECT FIRST 1 Z.DESCRICAO FROM ES_TABELA_27_PROC_DIAG Z WHERE Z.CODIGO = "
        "T.CODIGO_ESOCIAL_TABELA_27) FROM ESCOPO_EXAMES X JOIN TIPO_EXAME T ON T.CODIGO = X.ID_EXAME AND "
        "T.ID_EMPRESA = :M WHERE X.ID_ESCOPO = :E");
    if (const char* coluna = colunaDoTipo(tipo); coluna && !ignorarTipo)
        sql += QStringLiteral(" AND X.") + QLatin1String(coluna) + QStringLiteral(" = 'S'");
    // The code breaks ties between equal descriptions, so the order is the same on each print.
    sql += QStringLiteral(" ORDER BY T.DESCRICAO, T.CODIGO");
    return Sql::rows(c, sql, { { QStringLiteral("E"), idEscopo }, { QStringLiteral("M"), idEmpresa } });
}

// Below 1, the first parameter leaves the choice to the general parameter and the client is not
// read: 0 and then 1 gives true for any client. From 1 up the client's own flag decides, and a
// client without a row counts as false.
bool nomesTabela27(zk::data::Connection& c, int idCliente)
{
    const ParametrosGerais g = ParametrosGerais::le(c);
    if (g.MOSTRAR_EXAMES_TAB27_POR_CLI() < 1)
        return g.ASO_MOSTRAR_EXAMES_TABELA27() >= 1;
    const auto cli
        = Sql::rows(c, QStringLiteral("SELECT ASO_MOSTRAR_EXAMES_TABELA27 FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), idCliente } });
    return !cli.empty() && cli.front().value(0).toInt() >= 1;
}

// Positions 0 to 3 are the agent, its risk group, the eSocial code and the agent's own
// description. The join on the company leaves out agents registered for another one.
std::vector<QSqlRecord> agentes(zk::data::Connection& c, int idEscopo, int idEmpresa)
{
    if (idEscopo == 0)
        return {};
    return Sql::rows(c,
        QStringLiteral("SELECT A.ID_AGENTE, A.ID_RISCO, A.CODIGO_ESOCIAL, A.DESCRICAO FROM ESCOPO_RISCOS_AGENTES R "
                       "JOIN AGENTE A ON A.ID_AGENTE = R.ID_AGENTE AND A.ID_EMPRESA = :M WHERE R.ID_ESCOPO = :E ORDER "
                       "BY A.ID_RISCO, A.DESCRICAO_ORDENADA, A.ID_AGENTE"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("M"), idEmpresa } });
}

} // namespace

// A missing IdEscopo converts to 0 and so leads to the lookup, as a zero or negative one does.
int grupoDaLinha(zk::data::Connection& c, const QVariantMap& l)
{
    const int g = l.value(QStringLiteral("IdEscopo")).toInt();
    if (g > 0)
        return g;
    const auto r = Geral2::GrupoPCMSOEmpregado(c, l.value(QStringLiteral("IdCliente")).toInt(),
        l.value(QStringLiteral("IdSetor")).toInt(), l.value(QStringLiteral("IdFuncao")).toInt());
    return r ? r->idEscopo : 0;
}

ListasExames examesAsoA4(
    zk::data::Connection& c, int idEscopo, const ExamesDevidos::Opcoes& o, int idEmpresa, int idCliente)
{
    QVector<ExameFicha> exames;
    for (const QSqlRecord& r : examesDoGrupo(c, idEscopo, o.tipo, o.ignorarTipo, idEmpresa)) {
        ExameFicha e;
        e.codigo = txt(r.value(0));
        e.temTipo = true;
        e.descricao = txt(r.value(1));
        e.codigoTabela27 = txt(r.value(2));
        e.naoGerarEventoESocial = r.value(3).toInt();
        // The subselect is null both for an exam without a table-27 code and for a code the table
        // does not hold, so this flag means that a name was found.
        e.temTabela27 = !r.value(6).isNull();
        e.descricaoTabela27 = txt(r.value(6));
        exames.push_back(e);
    }
    OpcoesExames opcoes;
    opcoes.mostrarTabela27 = nomesTabela27(c, idCliente);
    // The loop below pairs the result with `exames` by position. It therefore needs one output row
    // per exam, in the input order; filtering or sorting either list in between would clear the
    // code of the wrong exam.
    ListasExames l = processaExamesAsoA4Padrao(exames, {}, opcoes);
    // An exam not sent to eSocial carries no table-27 code on this ASO.
    for (qsizetype i = 0; i < l.examesAsoA4.size(); ++i)
        if (exames.at(i).naoGerarEventoESocial >= 1)
            l.examesAsoA4[i].codESocialTab27.clear();
    return l;
}

// Unlike riscosVariante, the description comes from RetornaDescAgente for each agent and not from
// the query's fourth column.
QVector<LinhaRisco> riscosAsoA4(zk::data::Connection& c, int idEscopo, int idEmpresa)
{
    QVector<RiscoFicha> riscos;
    for (const QSqlRecord& r : agentes(c, idEscopo, idEmpresa))
        riscos.push_back({ r.value(0).toInt(), txt(r.value(1)), txt(r.value(2)),
            Geral::RetornaDescAgente(c, idEmpresa, r.value(0).toInt()) });
    return processaRiscosAsoA4(riscos);
}

ExamesVariante examesVariante(zk::data::Connection& c, int idEscopo, const ExamesDevidos::Opcoes& o, int idEmpresa)
{
    ExamesVariante v;
    const auto exames = examesDoGrupo(c, idEscopo, o.tipo, o.ignorarTipo, idEmpresa);
    const int n = int(exames.size());
    // Five exams give 5 / 2 + 1 = 3 lines in the first column and 2 in the second; four give 3 and
    // 1; two give 2 and 0.
    const int primeira = n < 2 ? n : n / 2 + 1;
    // The same date line serves all the exams, so it is built once. The CR ends the line within
    // the text block.
    const QString data = QLatin1Char(' ')
        + (o.dataComplementar.isValid() ? o.dataComplementar.toString(QStringLiteral("dd/MM/yyyy"))
                                        : QStringLiteral("____/____/____"))
        + QLatin1Char('\r');
    for (int i = 0; i < n; ++i) {
        // Description and date go to the same side in the same pass, which keeps line k of a date
        // block beside line k of its descriptions.
        const QString linha = Geral::PrimeiraLetraMaiuscula(txt(exames.at(i).value(1)), true) + QLatin1Char('\r');
        (i < primeira ? v.desc1 : v.desc2) += linha;
        (i < primeira ? v.data1 : v.data2) += data;
    }
    return v;
}

QVector<ResumoRisco> riscosVariante(zk::data::Connection& c, int idEscopo, int idEmpresa)
{
    QVector<RiscoFicha> riscos;
    for (const QSqlRecord& r : agentes(c, idEscopo, idEmpresa))
        riscos.push_back({ r.value(0).toInt(), txt(r.value(1)), txt(r.value(2)), txt(r.value(3)) });
    const QVector<LinhaRisco> agrupados = processaRiscosAsoA4(riscos);
    QVector<ResumoRisco> resumo;
    for (const LinhaRisco& x : agrupados) {
        // Only the last summary row is compared, so the agents of a risk group must arrive side by
        // side; a group that came back later would open a second row. A row without an order
        // counts as 0.
        if (resumo.isEmpty() || resumo.last().ordem != x.ordem.value_or(0)) {
            resumo.push_back({ x.ordem.value_or(0), x.descRisco, Geral::PrimeiraLetraMaiuscula(x.descAgente, true) });
            continue;
        }
        // The joined text goes through the capitalising call again, so a list of agents follows
        // the same case rule as a single one.
        resumo.last().descricaoAgente
            = Geral::PrimeiraLetraMaiuscula(resumo.last().descricaoAgente + QStringLiteral(", ") + x.descAgente, true);
    }
    return resumo;
}

// Most keys leave out what else the reads depend on: the exams also vary with the kind and the
// company, and the function and sector names with the selected client. One object must therefore
// not serve two different sets of options.
struct MemoriaAutorizacoes::Dados {
    QHash<int, std::vector<QSqlRecord>> exames; // by group
    QHash<int, bool> tabela27; // by client
    std::optional<ImpressaoFicha::Clinica> clinica;
    std::optional<QString> cidadePadrao, nomeCliente;
    QHash<int, std::vector<QSqlRecord>> convenios; // by agreement
    QHash<QPair<int, QString>, QString> cidades;
    QHash<int, QString> funcoes, setores;
};

MemoriaAutorizacoes::MemoriaAutorizacoes()
    : m_dados(std::make_unique<Dados>())
{
}

// Defined here because the unique_ptr needs the complete Dados to delete it, and the header only
// declares that type.
MemoriaAutorizacoes::~MemoriaAutorizacoes() = default;

// For a single employee: the memory lives for this one call, so nothing is shared with the next.
QVector<Autorizacao> autorizacoes(zk::data::Connection& c, const QVariantMap& l, const OpcoesAutorizacao& o)
{
    MemoriaAutorizacoes m;
    return autorizacoes(c, l, o, m);
}

// Works in two passes. The first gives each exam a destination and a description, the second turns
// the sorted pairs into rows by copying the employee's common part and adding the address. An
// empty result means no group, or no exam with an agreement.
QVector<Autorizacao> autorizacoes(
    zk::data::Connection& c, const QVariantMap& l, const OpcoesAutorizacao& o, MemoriaAutorizacoes& memoria)
{
    MemoriaAutorizacoes::Dados& m = memoria.dados();
    // The agreement's row (none: the clinic), and a city's name.
    const auto convenioDe = [&](int convenio) {
        // An agreement without a row is remembered as an empty list, so it is not asked for again.
        return memo(m.convenios, convenio, [&] {
            return Sql::rows(c,
                QStringLiteral("SELECT RAZAO_SOCIAL, HORARIO_ATENDIMENTO, ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE "
                               "FROM CONVENIOS WHERE ID_EMPRESA = :M AND ID_CONVENIO = :C"),
                { { QStringLiteral("M"), o.idEmpresa }, { QStringLiteral("C"), convenio } });
        });
    };
    const auto cidade = [&](int codigo, const QString& estado) {
        return memo(m.cidades, QPair<int, QString>(codigo, estado),
            [&] { return Geral::RetornaNomeCidade(c, codigo, estado); });
    };
    QVector<Autorizacao> r;
    const int idEscopo = grupoDaLinha(c, l);
    if (idEscopo == 0)
        return r;
    // The kind's flag always applies here, as ignorarTipo is passed as false.
    const auto exames
        = memo(m.exames, idEscopo, [&] { return examesDoGrupo(c, idEscopo, o.tipo, false, o.idEmpresa); });
    // No exam sent anywhere: no row, and nothing else to read.
    if (std::none_of(exames.cbegin(), exames.cend(),
            [](const QSqlRecord& x) { return x.value(5).toInt() >= 1 || x.value(4).toInt() > 0; }))
        return r;
    const int idCliente = l.value(QStringLiteral("IdCliente")).toInt();
    const bool tab27 = memo(m.tabela27, idCliente, [&] { return nomesTabela27(c, idCliente); });
    if (!m.clinica)
        m.clinica = ImpressaoFicha::leClinica(c, o.idEmpresa);
    const ImpressaoFicha::Clinica& clinica = *m.clinica;
    const auto daClinica
        = [&clinica](const char* coluna) { return ImpressaoFicha::texto(clinica.linha, QString::fromLatin1(coluna)); };
    const QString nomeClinica = daClinica("RAZAO_SOCIAL");

    struct Linha {
        QString destino, desc;
        int idConvenio;
    };
    QVector<Linha> linhas;
    for (const QSqlRecord& x : exames) {
        const int secundario = x.value(5).toInt();
        // The secondary agreement wins when set: 7 over 3 sends the exam to 7, 0 over 3 to 3. With
        // neither, the exam is skipped.
        const int convenio = secundario >= 1 ? secundario : x.value(4).toInt();
        if (convenio <= 0)
            continue;
        // The exam's own description is used when it is not sent to eSocial or when the table-27
        // names are switched off; otherwise the table's name is printed.
        const QString desc = x.value(3).toInt() >= 1 || !tab27 ? txt(x.value(1)) : txt(x.value(6));
        const auto conv = convenioDe(convenio);
        // The 0 stored here is what later selects the clinic's address instead of an agreement's.
        if (conv.empty())
            linhas.push_back({ nomeClinica, desc, 0 });
        else
            linhas.push_back({ txt(conv.front().value(QStringLiteral("RAZAO_SOCIAL"))), desc, convenio });
    }
    // The sort is stable, so of two lines with the same destination and exam the one read first
    // stays first, and its agreement supplies the address once the repeat is dropped below.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        if (const int c = Geral::ComparaTexto(a.destino, b.destino); c != 0)
            return c < 0;
        return Geral::MenorTexto(a.desc, b.desc);
    });

    // What every row of the employee shares.
    Autorizacao base;
    base.exameClinico = o.tipoExame;
    if (!m.cidadePadrao)
        m.cidadePadrao = cidade(o.cidadePadrao, o.estadoPadrao);
    const QString pcid = m.cidadePadrao->trimmed();
    // One date serves both the place-and-date line and the age, so the two agree on a print made
    // around midnight.
    const QDate hoje = o.hoje.isValid() ? o.hoje : QDate::currentDate();
    base.localData
        = pcid + QLatin1Char('-') + o.estadoPadrao + QLatin1Char(',') + Geral::DataExtenso(hoje) + QLatin1Char('.');
    base.empresa = nomeClinica;
    // Read for each employee and not kept in the memory. Without a registry row the personal
    // fields stay empty and the authorisations are still produced.
    const auto emp = Sql::rows(c,
        QStringLiteral(
            "SELECT NOME, SEXO, DATA_NASCIMENTO, RG, RG_ORGAO_EXPEDIDOR, RG_ESTADO, CTPS, CPF FROM EMPREGADO "
            "WHERE CODIGO = :E"),
        { { QStringLiteral("E"), l.value(QStringLiteral("IdEmpregado")).toInt() } });
    if (!emp.empty()) {
        const QSqlRecord& e = emp.front();
        base.colaborador = txt(e.value(0));
        const QString sexo = txt(e.value(1));
        base.sexo = sexo == QLatin1String("M") ? QStringLiteral("Masculino")
            : sexo == QLatin1String("F")       ? QStringLiteral("Feminino")
                                               : QStringLiteral("Não informado");
        base.dataNascimento = dataDe(e.value(2));
        base.idade = AsoExternoVariaveis::textoIdade(base.dataNascimento, hoje);
        // The RG has precedence and the CTPS is used only without one; with neither, the document
        // stays empty.
        if (!txt(e.value(3)).isEmpty())
            base.documento = QStringLiteral("RG: ")
                + Geral::JuntaPartes(txt(e.value(3)),
                    { { QStringLiteral("/"), txt(e.value(4)) }, { QStringLiteral("-"), txt(e.value(5)) } });
        else if (!txt(e.value(6)).isEmpty())
            base.documento = QStringLiteral("CTPS: ") + txt(e.value(6));
        // Any stored punctuation is removed first, so formataCPF receives digits only.
        QString digitos = txt(e.value(7));
        digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        base.cpf = digitos.isEmpty() ? QString() : Geral::formataCPF(digitos);
    }
    const int funcao = l.value(QStringLiteral("IdFuncao")).toInt();
    const int setor = l.value(QStringLiteral("IdSetor")).toInt();
    base.funcao = memo(m.funcoes, funcao, [&] { return Geral::RetornaDescFuncao(c, o.idClienteSel, funcao); });
    base.setor = memo(m.setores, setor, [&] { return Geral::RetornaDescSetor(c, o.idClienteSel, setor); });
    base.obs = o.obs;
    // The name is looked up only for a registered client. The line below reads the optional under
    // the same condition, so the two tests must stay alike.
    if (!o.clienteAvulso && !m.nomeCliente)
        m.nomeCliente = Geral::RetornaRazaoCliente(c, o.idClienteSel).texto().trimmed();
    // A walk-in client's name carries a leading underscore: "Padaria" prints as "_Padaria".
    base.nomeCliente = o.clienteAvulso ? QStringLiteral("_") + txt(l.value(QStringLiteral("NomeCli"))) : *m.nomeCliente;

    for (const Linha& x : linhas) {
        if (std::any_of(r.cbegin(), r.cend(),
                [&](const Autorizacao& a) { return a.encaminhamento == x.destino && a.tipoExame == x.desc; }))
            continue;
        Autorizacao a = base;
        a.idConvenio = x.idConvenio;
        a.encaminhamento = x.destino;
        a.tipoExame = x.desc;
        // The clinic's telephone goes at the end of the address text and leaves the telephone
        // field empty, whereas an agreement fills that field and the opening hours separately.
        if (x.idConvenio < 1) {
            if (!clinica.linha.isEmpty())
                a.encaminhaEndereco = daClinica("ENDERECO") + QLatin1Char('-') + daClinica("BAIRRO") + QLatin1Char('-')
                    + clinica.cidade.trimmed() + QLatin1Char('-') + daClinica("ESTADO") + QLatin1Char('-')
                    + daClinica("TELEFONE");
        } else {
            // Already asked for in the first pass, so this is answered from the memory.
            const auto conv = convenioDe(x.idConvenio);
            if (!conv.empty()) {
                const QSqlRecord& k = conv.front();
                a.horarioAtendimento = txt(k.value(QStringLiteral("HORARIO_ATENDIMENTO")));
                a.encaminhaEndereco = txt(k.value(QStringLiteral("ENDERECO"))) + QStringLiteral(" - ")
                    + txt(k.value(QStringLiteral("BAIRRO"))) + QStringLiteral(" - ")
                    + cidade(k.value(QStringLiteral("CIDADE")).toInt(), txt(k.value(QStringLiteral("ESTADO"))))
                          .trimmed()
                    + QLatin1Char('-') + txt(k.value(QStringLiteral("ESTADO")));
                a.telefone = txt(k.value(QStringLiteral("TELEFONE")));
            }
        }
        r.push_back(a);
    }
    std::stable_sort(r.begin(), r.end(), [](const Autorizacao& a, const Autorizacao& b) {
        if (const int c = Geral::ComparaTexto(a.encaminhamento, b.encaminhamento); c != 0)
            return c < 0;
        return Geral::MenorTexto(a.tipoExame, b.tipoExame);
    });
    return r;
}

QStringList camposAutorizacao()
{
    // The names follow the members of Autorizacao one for one and in the same order.
    static const QStringList c = { QStringLiteral("ExameClinico"), QStringLiteral("LocalData"),
        QStringLiteral("Empresa"), QStringLiteral("Colaborador"), QStringLiteral("Sexo"), QStringLiteral("Idade"),
        QStringLiteral("DataNascimento"), QStringLiteral("Documento"), QStringLiteral("CPF"), QStringLiteral("Funcao"),
        QStringLiteral("Setor"), QStringLiteral("Obs"), QStringLiteral("NomeCliente"), QStringLiteral("IdConvenio"),
        QStringLiteral("Encaminhamento"), QStringLiteral("EncaminhaEndereco"), QStringLiteral("Telefone"),
        QStringLiteral("HorarioAtendimento"), QStringLiteral("TipoExame") };
    return c;
}

} // namespace AsoExternoListas
