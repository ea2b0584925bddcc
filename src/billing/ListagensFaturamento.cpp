/*
 * Builds two billing listings, the companies with something to bill in a period and the
 * complementary exams done in it, plus the heading texts they print. Each listing first refuses
 * bad dates, then queries with conditions from filtrosListagem, merges or deduplicates the rows in
 * memory and sorts them at the end. The conditions name fixed table aliases (f the record, c its
 * client, ca the one-off client, x the exam), so every statement that uses them must join under
 * those letters. A result carries either lines or a reason in recusa, and finding nothing is also
 * given as a reason.
 */
#include "billing/ListagensFaturamento.h"

#include "billing/ExecucaoFaturamento.h"
#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/Instalacao.h"
#include "core/Progresso.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "platform/data/Sql.h"

#include <QSet>

#include <map>

namespace Sql = zk::data::Sql;

namespace Faturamento {

using namespace detail;

namespace {

// Validity is tested before order. Equal dates pass, making a period of one day; nullopt means the
// listing may run.
std::optional<QString> recusaDatas(const OpcoesFaturamento& o)
{
    if (!o.dataInicial.isValid() || !o.dataFinal.isValid())
        return Texto::DatasInvalidas;
    if (o.dataInicial > o.dataFinal)
        return Texto::DataInicialMaior;
    return std::nullopt;
}

// The listing filters on a record f and its client c.
Filtro filtrosListagem(zk::data::Connection& c, const Contexto& ctx, const OpcoesFaturamento& o, const Periodo& p)
{
    Filtro f;
    // INI and FIM are bound here, but each caller adds its own date condition, because the
    // listings test different date columns.
    f.params = { { QStringLiteral("INI"), p.inicio }, { QStringLiteral("FIM"), p.fim } };
    f.sql = QStringLiteral("c.ATIVO = 'S'");
    Tabelas t;
    Execucao x { c, ctx, o, t, p };
    filtroEscopo(x, f);
    const bool convenios = ParametrosGerais::le(c).FATURAMENTO_POR_CONVENIOS() >= 1;
    const bool guia = Variantes::instalacao().ativa(V::FaturarGuia);
    const bool exceto = Variantes::instalacao().ativa(V::FaturarExceto);
    // The courtesy options count only where agreements or the Cortesia variant are on; elsewhere
    // they are ignored. If both are set, "only courtesy" wins. COALESCE makes a record with no
    // mark count as not courtesy.
    if (convenios || Variantes::instalacao().ativa(V::Cortesia)) {
        if (o.somenteCortesia)
            f.e(QStringLiteral("f.CORTESIA = 1"));
        else if (o.naoMostrarCortesia)
            f.e(QStringLiteral("COALESCE(f.CORTESIA, 0) = 0"));
    }
    if (o.idRepresentante > 0)
        f.e(QStringLiteral("c.ID_REPRESENTANTE = :REP"), QStringLiteral("REP"), o.idRepresentante);
    // The two variants read an unset FATURAR differently. Under guia only 1 is billable, so a
    // record with NULL is left out; under exceto everything but 2 is billable, so the same record
    // is listed. Other values of tipoFatura add no condition.
    if (convenios || exceto) {
        if (guia) {
            if (o.tipoFatura == TipoFatura::Faturar)
                f.e(QStringLiteral("f.FATURAR = 1"));
            else if (o.tipoFatura == TipoFatura::NaoFaturar)
                f.e(QStringLiteral("f.FATURAR = 2"));
            if (o.idConvenio > 0)
                f.e(QStringLiteral("f.ID_CONVENIO = :CONV"), QStringLiteral("CONV"), o.idConvenio);
        }
        if (exceto) {
            if (o.tipoFatura == TipoFatura::Faturar)
                f.e(QStringLiteral("COALESCE(f.FATURAR, 0) <> 2"));
            else if (o.tipoFatura == TipoFatura::NaoFaturar)
                f.e(QStringLiteral("f.FATURAR = 2"));
        }
    }
    if (o.idAtendente > 0)
        f.e(QStringLiteral("f.ID_ATENDENTE = :ATEND"), QStringLiteral("ATEND"), o.idAtendente);
    if (o.idMedico > 0)
        f.e(QStringLiteral("f.ID_MEDICO_EXAMINADOR = :MED"), QStringLiteral("MED"), o.idMedico);
    if (o.idResponsavel > 0)
        f.e(QStringLiteral("f.ID_RESPONSAVEL = :RESP"), QStringLiteral("RESP"), o.idResponsavel);
    // Without a configured walk-in client there is no one to exclude, so the option then has no
    // effect.
    if (o.excluirAvulsos && ctx.idClienteAvulso > 0)
        f.e(QStringLiteral("f.ID_CLIENTE <> :AVULSO"), QStringLiteral("AVULSO"), ctx.idClienteAvulso);
    return f;
}

// Tells whether the exam choice calls for the exam queries of listaEmpresas. On false that listing
// skips them and still collects instalments and separate entries.
bool listaExamesDoBox(CaixaExame x, const QString& tipo)
{
    switch (x) {
    case CaixaExame::Todos:
    case CaixaExame::Clinicos:
        return true;
    case CaixaExame::Tipo:
        return tipo != u"P"; // "ANÁLISE PRELIMINAR DE RISCOS" lists no exam
    default:
        return false;
    }
}

// Keeps only numbers with the length of a CPF (11) or a CNPJ (14) after normalising; a number of 9
// characters, for instance, prints as nothing rather than as a malformed document.
QString documento(const QString& texto)
{
    const QString n = Geral::NormalizaCNPJ(texto);
    return n.size() == 11 || n.size() == 14 ? Geral::FormataCPFCNPJ(n) : QString();
}

} // namespace

// Only the dates are put in capitals; the attendant's line, added after a carriage return, keeps
// the name as given.
QString textoPeriodo(const QDate& inicio, const QDate& fim, const QString& nomeAtendente)
{
    QString t = QStringLiteral("PERÍODO DE ") + Geral::DataExtenso(inicio).toUpper() + QStringLiteral(" A ")
        + Geral::DataExtenso(fim).toUpper();
    if (!nomeAtendente.isEmpty())
        t += QStringLiteral("\rAtendente: ") + nomeAtendente;
    return t;
}

QString textoFiltroESocial(FiltroESocial f)
{
    switch (f) {
    case FiltroESocial::GeraXml:
        return QStringLiteral("Filtro eSocial: Somente geram o XML");
    case FiltroESocial::GeraEEnvia:
        return QStringLiteral("Filtro eSocial: Geram o XML e enviam ao eSocial");
    case FiltroESocial::Toxicologico:
        return QStringLiteral("Filtro eSocial: Somente os que enviam o Toxicológico.");
    case FiltroESocial::SemFiltro:
        break;
    }
    return {};
}

CabecalhoListagem cabecalhoListagem(
    zk::data::Connection& c, int idEmpresa, const OpcoesFaturamento& o, const QString& nomeAtendente)
{
    CabecalhoListagem h;
    h.PERIODO = textoPeriodo(o.dataInicial, o.dataFinal, nomeAtendente);
    h.FiltroeSocial = textoFiltroESocial(o.filtroESocial);
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, TELEFONE, CEP, CIDADE, ESTADO "
                       "FROM CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    // With no clinic row the heading still carries the period and the eSocial filter, which were
    // filled before the query.
    if (r.empty())
        return h;
    const QSqlRecord& l = r.front();
    h.Nome_Empresa = textoDe(l.value(0));
    h.Endereco = textoDe(l.value(1)) + QStringLiteral(" - ") + textoDe(l.value(2));
    h.Telefone = textoDe(l.value(3));
    // Read before the city, whose name is looked up from its number and the state.
    const QString estado = textoDe(l.value(6));
    const QString cidade = Geral::RetornaNomeCidade(c, inteiroDe(l.value(5)), estado).trimmed();
    const QString cep = textoDe(l.value(4));
    // The hyphen after the CEP goes with it, so a clinic without one prints as "CAMPINAS-SP" and
    // not "-CAMPINAS-SP".
    h.CEP_Cidade_Estado = (cep.isEmpty() ? QString() : formataCep(cep) + u'-') + cidade + u'-' + estado;
    return h;
}

// Runs up to four queries, each adding clients to one map and setting a flag on their line. The
// exam queries obey all the screen's filters; the instalment and separate-entry queries use only
// the period and, for instalments, the company.
ListaEmpresas listaEmpresas(
    zk::data::Connection& c, const Contexto& ctx, const OpcoesFaturamento& o, const zk::Progresso& progresso)
{
    ListaEmpresas r;
    // The assignment inside the condition is intended: it stores the refusal and tests whether
    // there is one.
    if ((r.recusa = recusaDatas(o)))
        return r;
    const Periodo p = periodoDe(o.dataInicial, o.dataFinal);
    std::map<int, LinhaListaEmpresa> porCliente;
    // The member pointer m chooses the flag to set. A client keeps one line however many queries
    // find it: client 7 with an exam and an instalment gets Exames_Aso_Compl and Servicos on the
    // same line, under the name that came first.
    const auto marca = [&](int id, const QString& nome, bool LinhaListaEmpresa::*m) {
        auto it = porCliente.find(id);
        if (it == porCliente.end())
            it = porCliente.emplace(id, LinhaListaEmpresa { id, nome, false, false, false }).first;
        it->second.*m = true;
    };
    if (listaExamesDoBox(o.exame, o.tipoExame)) {
        Filtro f = filtrosListagem(c, ctx, o, p);
        // A walk-in record whose one-off client has another representative.
        if (!o.excluirAvulsos && o.idRepresentanteAvulso > 0 && ctx.idClienteAvulso > 0) {
            // Drops a walk-in record only when its one-off client has a representative and it is
            // another one. With REPAV 3, a one-off client of representative 5 goes, while one of 3
            // or of none stays. COALESCE keeps a null representative from turning the whole test
            // into unknown, which would lose the row.
            f.e(QStringLiteral("NOT (f.ID_CLIENTE = :AVULSO2 AND COALESCE(ca.ID_REPRESENTANTE, 0) > 0 "
                               "AND ca.ID_REPRESENTANTE <> :REPAV)"));
            f.params.insert(QStringLiteral("AVULSO2"), ctx.idClienteAvulso);
            f.params.insert(QStringLiteral("REPAV"), o.idRepresentanteAvulso);
        }
        // The exam queries work on copies of f, since each adds its own date condition and
        // parameters that the other must not receive.
        Filtro aso = f;
        aso.e(QStringLiteral("f.DATA_EXAME >= :INI AND f.DATA_EXAME < :FIM AND f.ID_CLIENTE > 0"));
        if (o.exame == CaixaExame::Clinicos)
            aso.e(QStringLiteral("f.TIPO_EXAME IN ('0', '1', '2', '3', '4')"));
        else if (o.exame == CaixaExame::Tipo && o.tipoExame >= u"0" && o.tipoExame <= u"4")
            aso.e(QStringLiteral("f.TIPO_EXAME = :TIPO"), QStringLiteral("TIPO"), o.tipoExame);
        // The client join is required because the filters test c. The one-off client is an outer
        // join, as ordinary records have none and must not be lost.
        const QString juncoes = QStringLiteral(" JOIN CLIENTE c ON c.ID_CLIENTE = f.ID_CLIENTE "
                                               "LEFT JOIN CLIENTE_AVULSO ca ON ca.ID_CLIENTE = f.ID_CLIENTE_AVULSO ");
        progresso.mostra(QStringLiteral("Processando Aso ..."));
        for (const QSqlRecord& l : Sql::rows(c,
                 QStringLiteral("SELECT DISTINCT c.ID_CLIENTE, c.RAZAO_SOCIAL FROM FICHA_MEDICA f") + juncoes
                     + QStringLiteral("WHERE ") + aso.sql,
                 aso.params))
            marca(inteiroDe(l.value(0)), textoDe(l.value(1)), &LinhaListaEmpresa::Exames_Aso_Compl);
        Filtro complementar = f;
        // A complementary exam counts by its own DATA_MARCACAO, not by the record's DATA_EXAME:
        // one marked on 3 March belongs to March even when its record is dated 28 February.
        complementar.e(QStringLiteral("x.DATA_MARCACAO >= :INI AND x.DATA_MARCACAO < :FIM"));
        complementar.params.insert(QStringLiteral("EMP"), ctx.idEmpresa);
        progresso.mostra(QStringLiteral("Exames Complementares..."));
        for (const QSqlRecord& l : Sql::rows(c,
                 QStringLiteral("SELECT DISTINCT c.ID_CLIENTE, c.RAZAO_SOCIAL FROM FICHA_MEDICA_EXAMES x "
                                "JOIN FICHA_MEDICA f ON f.ID_FICHA = x.ID_FICHA "
                                "JOIN EMPREGADO e ON e.ID_CLIENTE = f.ID_CLIENTE AND e.CODIGO = f.ID_EMPREGADO "
                                "JOIN TIPO_EXAME t ON t.ID_EMPRESA = :EMP AND t.CODIGO_SERVICO = 'COMPLEMENT' "
                                "AND t.CODIGO = x.ID_EXAME")
                     + juncoes + QStringLiteral("WHERE ") + complementar.sql,
                 complementar.params))
            marca(inteiroDe(l.value(0)), textoDe(l.value(1)), &LinhaListaEmpresa::Exames_Aso_Compl);
    }
    // Instalments and entries of the period, whatever the other filters;
    // a client not yet listed counts only while active.
    const zk::data::Params periodo { { QStringLiteral("INI"), p.inicio }, { QStringLiteral("FIM"), p.fim } };
    // Only the instalments are tied to a company, so EMP goes into a copy; the separate-entry
    // query below has no such parameter.
    zk::data::Params receber = periodo;
    receber.insert(QStringLiteral("EMP"), ctx.idEmpresa);
    progresso.mostra(QStringLiteral("Processando Serviços..."));
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT DISTINCT c.ID_CLIENTE, c.RAZAO_SOCIAL, c.ATIVO FROM RECEBER r "
                            "JOIN CLIENTE c ON c.ID_CLIENTE = r.ID_CLIENTE "
                            "WHERE r.ID_EMPRESA = :EMP AND r.DATA_VENCIMENTO >= :INI AND r.DATA_VENCIMENTO < :FIM"),
             receber)) {
        const int id = inteiroDe(l.value(0));
        if (porCliente.count(id) || textoDe(l.value(2)) == u"S")
            marca(id, textoDe(l.value(1)), &LinhaListaEmpresa::Servicos);
    }
    progresso.mostra(QStringLiteral("Processando Faturamento a parte..."));
    // The inner joins leave out entries without items and entries without a client, as neither
    // gives a company anything to bill.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT DISTINCT c.ID_CLIENTE, c.RAZAO_SOCIAL, c.ATIVO FROM FATURAMENTO_A_PARTE p "
                            "JOIN FATURAMENTO_A_PARTE_ITENS i ON i.ID_CODIGO = p.ID_CODIGO "
                            "JOIN CLIENTE c ON c.ID_CLIENTE = p.ID_CLIENTE "
                            "WHERE p.DATA_LANCAMENTO >= :INI AND p.DATA_LANCAMENTO < :FIM"),
             periodo)) {
        const int id = inteiroDe(l.value(0));
        if (porCliente.count(id) || textoDe(l.value(2)) == u"S")
            marca(id, textoDe(l.value(1)), &LinhaListaEmpresa::Fat_a_parte);
    }
    // Ends the progress display before the empty check, so that both ways out have closed it.
    progresso.termina();
    for (auto& [id, linha] : porCliente)
        r.linhas.push_back(std::move(linha));
    if (r.linhas.empty()) {
        r.recusa = kSemRegistros;
        return r;
    }
    // The map hands the lines over in client number order; the printed order is by company name.
    ordenaPor<LinhaListaEmpresa>(
        r.linhas, [](const LinhaListaEmpresa& l) { return std::vector<ChaveOrdem> { ChaveOrdem::de(l.RazaoSocial) }; });
    return r;
}

// Lists one line per exam of a record. Rows come from the database by exam date, repeats are
// dropped while reading, and the final order asked for is set only afterwards.
ListaExames listaExames(zk::data::Connection& c, const Contexto& ctx, const OpcoesFaturamento& o,
    OrdemListaExames ordem, const zk::Progresso& progresso)
{
    ListaExames r;
    if ((r.recusa = recusaDatas(o)))
        return r;
    const Periodo p = periodoDe(o.dataInicial, o.dataFinal);
    Filtro f = filtrosListagem(c, ctx, o, p);
    f.e(QStringLiteral("x.DATA_MARCACAO >= :INI AND x.DATA_MARCACAO < :FIM"));
    f.params.insert(QStringLiteral("EMP"), ctx.idEmpresa);
    if (!o.exameComplementar.isEmpty())
        f.e(QStringLiteral("x.ID_EXAME = :COMPL"), QStringLiteral("COMPL"), o.exameComplementar);
    // Unlike the single exam above, the excluded codes are a list of varying length, so they go
    // through emLista, which is given a name for its parameters.
    if (!o.complementaresExcluidos.isEmpty()) {
        QList<QVariant> codigos;
        for (const QString& cod : o.complementaresExcluidos)
            codigos.append(cod);
        f.emLista(QStringLiteral("x.ID_EXAME"), QStringLiteral("EXCC"), codigos, true);
    }
    progresso.mostra(QStringLiteral("Exames Complementares..."));
    QSet<QString> vistos;
    // Fields below are read by position and must follow any change to this SELECT. The ORDER BY
    // decides which of several repeated rows is met first, and so kept: the one with the earliest
    // DATA_MARCACAO.
    for (const QSqlRecord& l :
        Sql::rows(c,
            QStringLiteral("SELECT t.DESCRICAO, e.NOME, e.CPF, f.ID_CLIENTE, c.RAZAO_SOCIAL, c.CNPJ_CPF, f.DATA_EXAME, "
                           "f.ID_EMPREGADO, f.ID_FICHA, x.ID_EXAME, ca.RAZAO_SOCIAL, ca.CNPJ_CPF, ca.ID_CLIENTE "
                           "FROM FICHA_MEDICA_EXAMES x JOIN FICHA_MEDICA f ON f.ID_FICHA = x.ID_FICHA "
                           "JOIN EMPREGADO e ON e.ID_CLIENTE = f.ID_CLIENTE AND e.CODIGO = f.ID_EMPREGADO "
                           "JOIN TIPO_EXAME t ON t.ID_EMPRESA = :EMP AND t.CODIGO_SERVICO = 'COMPLEMENT' "
                           "AND t.CODIGO = x.ID_EXAME JOIN CLIENTE c ON c.ID_CLIENTE = f.ID_CLIENTE "
                           "LEFT JOIN CLIENTE_AVULSO ca ON ca.ID_CLIENTE = f.ID_CLIENTE_AVULSO WHERE ")
                + f.sql + QStringLiteral(" ORDER BY x.DATA_MARCACAO, f.ID_FICHA, x.ID_EXAME"),
            f.params)) {
        LinhaListaExame e;
        e.DescExame = cortaTexto(textoDe(l.value(0)), 100);
        e.Paciente = textoDe(l.value(1));
        e.Doc_Cod = documento(textoDe(l.value(2)));
        e.IdCliente = inteiroDe(l.value(3));
        e.RazaoSocial = textoDe(l.value(4));
        e.cnpj_cpf = documento(textoDe(l.value(5)));
        // The date shown is the record's, while the period filter tests the exam's DATA_MARCACAO,
        // so a line may show a date outside the chosen period.
        e.DataLaudo = dataDe(l.value(6));
        e.IdEmpregado = inteiroDe(l.value(7));
        e.IdFichaMedica = inteiroDe(l.value(8));
        e.CodExame = textoDe(l.value(9));
        // A walk-in record names its one-off client.
        if (!o.excluirAvulsos && ctx.idClienteAvulso > 0 && e.IdCliente == ctx.idClienteAvulso
            && !l.value(12).isNull()) {
            // Column 12 is the one-off client's key, null when the outer join found none; the
            // walk-in client's own name then stands. IdCliente is not replaced, so the key below
            // still uses the walk-in client's number.
            e.RazaoSocial = textoDe(l.value(10));
            e.cnpj_cpf = documento(textoDe(l.value(11)));
        }
        // The bars keep neighbouring numbers apart: client 1 with employee 23 gives "1|23", client
        // 12 with employee 3 gives "12|3". The exam code, the only free text, is filled in last,
        // so a percent sign in it cannot be taken for a placeholder.
        const QString chave
            = QStringLiteral("%1|%2|%3|%4").arg(e.IdCliente).arg(e.IdEmpregado).arg(e.IdFichaMedica).arg(e.CodExame);
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        r.linhas.push_back(std::move(e));
    }
    progresso.termina();
    // An empty list is reported through recusa, so a caller that finds recusa unset has at least
    // one line.
    if (r.linhas.empty()) {
        r.recusa = kSemRegistros;
        return r;
    }
    // The chosen order decides the first key and the other two break ties. By exam, two lines of
    // the same exam sort by patient, and then by company if the patient's name is the same too.
    ordenaPor<LinhaListaExame>(r.linhas, [ordem](const LinhaListaExame& l) {
        const ChaveOrdem ex = ChaveOrdem::de(l.DescExame), pa = ChaveOrdem::de(l.Paciente),
                         em = ChaveOrdem::de(l.RazaoSocial);
        switch (ordem) {
        case OrdemListaExames::Exame:
            return std::vector<ChaveOrdem> { ex, pa, em };
        case OrdemListaExames::Empregado:
            return std::vector<ChaveOrdem> { pa, ex, em };
        case OrdemListaExames::Empresa:
            break;
        }
        // Reached by the Empresa order, which leaves the switch with break: company, then patient,
        // then exam.
        return std::vector<ChaveOrdem> { em, pa, ex };
    });
    return r;
}

} // namespace Faturamento
