// The two exam passes of the billing run: the clinical exam of each record
// of the period and each complementary exam scheduled in it, selected by one
// statement each (records with their employee, sector, function and
// agreement; the clients, holdings, physicians, clinics responsible and
// one-off clients they name read once per key), priced through the run's
// price object and booked as lines of mdTemp.
#include "billing/ExecucaoFaturamento.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "platform/data/Sql.h"

namespace Sql = zk::data::Sql;

namespace Faturamento::detail {

namespace {

// The kind code of a line (mdTemp.ID_EXAME).
QString codigoDoTipo(const QString& t)
{
    // Both code tables are function statics, built on the first call and then only read, so a
    // month of lines does not rebuild them.
    static const QHash<QString, QString> codigos = { { QStringLiteral("0"), QStringLiteral("ADM") },
        { QStringLiteral("1"), QStringLiteral("PER") }, { QStringLiteral("2"), QStringLiteral("MUD") },
        { QStringLiteral("3"), QStringLiteral("RET") }, { QStringLiteral("4"), QStringLiteral("DEM") },
        { QStringLiteral("5"), QStringLiteral("AVA") }, { QStringLiteral("6"), QStringLiteral("ESP") },
        { QStringLiteral("7"), QStringLiteral("ATE") }, { QStringLiteral("8"), QStringLiteral("HOM") },
        { QStringLiteral("9"), QStringLiteral("PCD") }, { QStringLiteral("A"), QStringLiteral("ASS") },
        { QStringLiteral("R"), QStringLiteral("EXR") }, { QStringLiteral("P"), QStringLiteral("APR") } };
    // A kind outside the table gives an empty code. The line is still booked, with an empty
    // ID_EXAME.
    return codigos.value(t);
}

// The kind code of an attendance row.
QString codigoAtendimento(const QString& t)
{
    // Narrower than the table of codigoDoTipo: 'P', '6' and 'R' have no entry. The clinical
    // selection already leaves out '6' and 'R', so of these three only 'P' can get here.
    static const QHash<QString, QString> codigos
        = { { QStringLiteral("0"), QStringLiteral("ADM") }, { QStringLiteral("1"), QStringLiteral("PER") },
              { QStringLiteral("2"), QStringLiteral("MUD") }, { QStringLiteral("3"), QStringLiteral("RET") },
              { QStringLiteral("4"), QStringLiteral("DEM") }, { QStringLiteral("5"), QStringLiteral("AVA") },
              { QStringLiteral("7"), QStringLiteral("ATE") }, { QStringLiteral("8"), QStringLiteral("HOM") },
              { QStringLiteral("9"), QStringLiteral("PNE") }, { QStringLiteral("A"), QStringLiteral("ASS") } };
    // Unlike a line's code, an attendance row's code is never empty. A record of kind 'P' is
    // booked as APR in mdTemp and as OUT in the attendance list.
    return codigos.value(t, QStringLiteral("OUT"));
}

// Picks the group a clinical line is booked under. Kinds '0' to '4' have no test of their own and
// reach the last return, as does an unknown or null kind, so a new kind counts as a plain clinical
// exam until it gets a branch here.
QString tipoProcClinico(const QString& t)
{
    if (t == u"5")
        return Tipo::AvaliacaoClinica;
    if (t == u"7")
        return Tipo::Atestado;
    if (t == u"8")
        return Tipo::Homologacao;
    if (t == u"9")
        return Tipo::Pne;
    if (t == u"A")
        return Tipo::Assessoria;
    if (t == u"P")
        return Tipo::Apr;
    return Tipo::ExamesClinicos;
}

// Reads CATEGORIA_EXPORADICO, not the record's kind, although the digits look alike. A null column
// arrives as an empty text and gives an empty category.
QString categoriaEsporadico(const QString& c)
{
    if (c == u"0")
        return QStringLiteral("ADMISSIONAL");
    if (c == u"1")
        return QStringLiteral("PERIODICO");
    if (c == u"2")
        return QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS");
    if (c == u"3")
        return QStringLiteral("RETORNO AO TRABALHO");
    if (c == u"4")
        return QStringLiteral("DEMISSIONAL");
    return {};
}

// Null and unknown results both end as PENDENTE, because textoDe turns null into an empty text.
// The selection of the complementary pass removes 'D' and 'T' under either setting of
// naoFaturarPendentes, so lines booked there do not show those two texts.
QString textoResultado(const QString& r)
{
    if (r == u"N")
        return QStringLiteral("NORMAL");
    if (r == u"A")
        return QStringLiteral("ALTERADO");
    if (r == u"D")
        return QStringLiteral("NÃO REALIZADO");
    if (r == u"E")
        return QStringLiteral("EXTERNO");
    if (r == u"T")
        return QStringLiteral("NÃO AUTORIZADO (pelo empregador)");
    return QStringLiteral("PENDENTE");
}

// The walk-in records whose one-off client has another representative are
// left out.
bool filtraRepresentanteAvulso(const Execucao& x)
{
    // Asked by juncoesComuns and by filtrosComuns, which must agree: the condition names the alias
    // ca, which exists only when the join was added. With excluirAvulsos on, the walk-in client is
    // left out altogether and this finer test has nothing to do.
    return !x.o.excluirAvulsos && x.o.idRepresentanteAvulso > 0 && x.ctx.idClienteAvulso > 0;
}

// The columns both passes read, in this order, before their own: the
// record's, its employee's, sector's and function's, and its agreement's.
// What many lines share (the client's columns, the physician, the clinic
// responsible, the one-off client) is read once per key after the rows
// (leClientes and the like), and a text only an option prints is read with
// that option only.
QString colunasComuns(const Execucao& x)
{
    // The order here is the order of enum Col, since the rows are read by position and several
    // columns share the name DESCRICAO. An option that is off puts a null in its column instead of
    // dropping it, so the positions after it do not move. A column added here needs its entry in
    // Col at the same place.
    return QStringLiteral("f.ID_FICHA, f.ID_CLIENTE, f.ID_EMPREGADO, f.TIPO_EXAME, f.DATA_EXAME, f.SITUACAO, "
                          "f.CORTESIA, f.CATEGORIA_EXPORADICO, f.NUMERO_GUIA, f.QTD_EXAMES_GUIA, f.ID_ATENDENTE, "
                          "f.ID_MEDICO_EXAMINADOR, f.ID_RESPONSAVEL, f.ID_CLIENTE_AVULSO, f.VALOR_EXAME_CLINICO, "
                          "e.NOME, ")
        + (x.o.mostrarCpf ? QStringLiteral("e.CPF") : QStringLiteral("CAST(NULL AS VARCHAR(1))"))
        + QStringLiteral(", e.CODIGO_SETOR, s.DESCRICAO, fu.DESCRICAO, ")
        + (x.ctx.idClienteAvulso > 0 ? QStringLiteral("e.NOME_CLIENTE") : QStringLiteral("CAST(NULL AS VARCHAR(1))"))
        + QStringLiteral(", cv.RAZAO_SOCIAL");
}
// Positions in the row, counted from 0. cComuns closes the list and so equals the number of shared
// columns, 22; it is also the position of the first column a pass adds after them.
enum Col {
    cFicha,
    cCliente,
    cEmpregado,
    cTipo,
    cData,
    cSituacao,
    cCortesia,
    cCategoria,
    cGuia,
    cQtdGuia,
    cAtendente,
    cMedico,
    cResponsavel,
    cAvulso,
    cValorFicha,
    cNome,
    cCpf,
    cSetor,
    cDescSetor,
    cDescFuncao,
    cNomeClienteEmp,
    cConvenioNome,
    cComuns
};

// The joins of those columns; the one-off client only for the filter that
// reads it (filtrosComuns).
QString juncoesComuns(const Execucao& x)
{
    // The joins to CLIENTE and EMPREGADO are inner, so a record without its client or employee is
    // not billed; sector, function and agreement are outer and leave empty texts. No column of c
    // is selected, but the scope and representative conditions need the alias. An employee code is
    // matched together with its client. Each caller has to supply :EMP.
    QString j
        = QStringLiteral(" JOIN CLIENTE c ON c.ID_CLIENTE = f.ID_CLIENTE"
                         " JOIN EMPREGADO e ON e.ID_CLIENTE = f.ID_CLIENTE AND e.CODIGO = f.ID_EMPREGADO"
                         " LEFT JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = e.ID_CLIENTE AND s.CODIGO = e.CODIGO_SETOR"
                         " LEFT JOIN CLIENTE_FUNCAO fu ON fu.ID_CLIENTE = e.ID_CLIENTE AND fu.CODIGO = e.CODIGO_FUNCAO"
                         " LEFT JOIN CONVENIOS cv ON cv.ID_EMPRESA = :EMP AND cv.ID_CONVENIO = f.ID_CONVENIO");
    // Same test as the condition that reads ca.ID_REPRESENTANTE. The join is outer, so a record
    // without a one-off client still reaches that condition.
    if (filtraRepresentanteAvulso(x))
        j += QStringLiteral(" LEFT JOIN CLIENTE_AVULSO ca ON ca.ID_CLIENTE = f.ID_CLIENTE_AVULSO");
    return j;
}

// The keys the rows name, read once each before the lines are made.
void leChaves(Execucao& x, const Sql::RowValues& linhas)
{
    // Sets, so a client named by thousands of rows is asked for once.
    QSet<int> clientes, medicos, responsaveis, avulsos;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const Sql::RowValues::Row r = linhas[i];
        clientes.insert(inteiroDe(r.value(cCliente)));
        // Nulls are kept out here because toInt would turn them into key 0 and cause a useless
        // look-up.
        if (!r.value(cMedico).isNull())
            medicos.insert(r.value(cMedico).toInt());
        if (!r.value(cResponsavel).isNull())
            responsaveis.insert(r.value(cResponsavel).toInt());
        // One-off names are collected under the same two conditions that let a line carry a
        // one-off client: the switch is on and the record belongs to the walk-in client.
        if (x.avulsoCadastrado > 0 && !r.value(cAvulso).isNull() && x.ehAvulso(inteiroDe(r.value(cCliente))))
            avulsos.insert(r.value(cAvulso).toInt());
    }
    // These calls skip keys already in the maps, so the complementary pass reads only what the
    // clinical pass did not. They must be done before the lines are made, since clienteDe hands
    // out references into x.clientes and a later insert could move its entries.
    leClientes(x, clientes);
    leMedicos(x, medicos);
    leResponsaveis(x, responsaveis);
    leClientesAvulsos(x, avulsos);
}

// The client columns of a line (read by leChaves).
const DadosCliente& clienteDe(const Execucao& x, int idCliente)
{
    // An empty client that outlives the call, so a reference can be returned even for a key that
    // had no row.
    static const DadosCliente nenhum;
    const auto it = x.clientes.constFind(idCliente);
    return it == x.clientes.cend() ? nenhum : *it;
}

// A key's text of the run's maps; a null key or one without a row: empty.
QString nomeDe(const QHash<int, QString>& nomes, const QVariant& id)
{
    // The null test comes first because a null would otherwise be looked up as key 0.
    return id.isNull() ? QString() : nomes.value(id.toInt());
}

// Hands the price object the record's own clinical value and one-off client, both already in the
// row. A null one-off client leaves the field at its default.
Geral::CalculoPreco::DadosFicha dadosDe(const Sql::RowValues::Row& r)
{
    Geral::CalculoPreco::DadosFicha d;
    d.valorExameClinico = moedaDe(r.value(cValorFicha));
    if (!r.value(cAvulso).isNull())
        d.idClienteAvulso = r.value(cAvulso).toInt();
    return d;
}

// The employee's name, with the CPF after it when the option asks.
void nomeEmpregado(const Execucao& x, const Sql::RowValues::Row& r, LinhaFatura& l)
{
    const QString nome = textoDe(r.value(cNome));
    // The same option decides whether the CPF column is selected at all; without it the column is
    // a null and l.CPF stays empty.
    if (x.o.mostrarCpf) {
        l.CPF = Geral::FormataCPFCNPJ(textoDe(r.value(cCpf)));
        l.NOME_EMP = nome + QStringLiteral(" CPF: ") + l.CPF;
    } else {
        l.NOME_EMP = nome;
    }
}

// The conditions of step 2 that the complementary pass shares.
void filtrosComuns(Execucao& x, Filtro& f, bool clinica)
{
    // Filtro::e puts " AND " before each condition, so the caller must have set f.sql to its first
    // condition before calling this. The conditions use the aliases f, c, e and ca of
    // juncoesComuns and fit only a statement with those joins.
    const OpcoesFaturamento& o = x.o;
    filtroEscopo(x, f);
    if (o.idRepresentante > 0)
        f.e(QStringLiteral("c.ID_REPRESENTANTE = :REP"), QStringLiteral("REP"), o.idRepresentante);
    // Two installation variants read FATURAR differently. The first bills only records marked 1.
    // The second, for the clinical pass alone, bills everything not marked 2. When both are on,
    // the conditions add up and the stricter one decides.
    if (x.filtrosFaturarSeAplicam()) {
        if (x.varianteFaturarGuia) {
            if (o.tipoFatura == TipoFatura::Faturar)
                f.e(QStringLiteral("f.FATURAR = 1"));
            else if (o.tipoFatura == TipoFatura::NaoFaturar)
                f.e(QStringLiteral("f.FATURAR = 2"));
            // The agreement filter belongs to this variant: without it, idConvenio changes nothing
            // in the selection.
            if (o.idConvenio > 0)
                f.e(QStringLiteral("f.ID_CONVENIO = :CONV"), QStringLiteral("CONV"), o.idConvenio);
        }
        if (clinica && x.varianteFaturarExceto) {
            // COALESCE keeps unmarked records. A null FATURAR counts as 0, which is not 2, so it
            // is billed; a bare comparison with null would drop it.
            if (o.tipoFatura == TipoFatura::Faturar)
                f.e(QStringLiteral("COALESCE(f.FATURAR, 0) <> 2"));
            else if (o.tipoFatura == TipoFatura::NaoFaturar)
                f.e(QStringLiteral("f.FATURAR = 2"));
        }
    }
    if (o.idAtendente > 0)
        f.e(QStringLiteral("f.ID_ATENDENTE = :ATEND"), QStringLiteral("ATEND"), o.idAtendente);
    if (o.idResponsavel > 0)
        f.e(QStringLiteral("f.ID_RESPONSAVEL = :RESP"), QStringLiteral("RESP"), o.idResponsavel);
    if (o.excluirAvulsos && x.ctx.idClienteAvulso > 0)
        f.e(QStringLiteral("f.ID_CLIENTE <> :AVULSO"), QStringLiteral("AVULSO"), x.ctx.idClienteAvulso);
    // A walk-in record whose one-off client has another representative.
    if (filtraRepresentanteAvulso(x)) {
        // COALESCE makes the inner test false, not unknown, when the one-off client has no
        // representative or no row, so NOT keeps the record. With representative 7 chosen, one-off
        // clients of 7 or of none stay and those of 9 go.
        f.e(QStringLiteral("NOT (f.ID_CLIENTE = :AVULSO2 AND COALESCE(ca.ID_REPRESENTANTE, 0) > 0 "
                           "AND ca.ID_REPRESENTANTE <> :REPAV)"));
        // The condition needs two parameters and e() takes one, so both are added by hand.
        f.params.insert(QStringLiteral("AVULSO2"), x.ctx.idClienteAvulso);
        f.params.insert(QStringLiteral("REPAV"), o.idRepresentanteAvulso);
    }
    if (o.idCentroCusto > 0)
        f.e(QStringLiteral("e.ID_CODIGO_CENTRO_CUSTOS = :CC"), QStringLiteral("CC"), o.idCentroCusto);
    // Hours are compared as text, which follows the clock for zero-padded HH:MM. Exactly 12:00 is
    // morning and 12:01 afternoon. An empty text sorts before '12:00', so only the morning has to
    // exclude it. Records without an hour appear in neither shift, only when no shift is chosen.
    if (o.turno == Turno::Manha)
        f.e(QStringLiteral("f.HORA_EXAME IS NOT NULL AND f.HORA_EXAME <> '' AND f.HORA_EXAME <= '12:00'"));
    else if (o.turno == Turno::Tarde)
        f.e(QStringLiteral("f.HORA_EXAME IS NOT NULL AND f.HORA_EXAME > '12:00'"));
}

} // namespace

// Selects the records, loads the shared keys, then prices and books each row twice: a line in
// mdTemp and a row in the attendance list. The result counts the rows selected, not the lines
// booked, so it can be above zero when every line was dropped for a zero price.
qsizetype passaClinica(Execucao& x)
{
    const OpcoesFaturamento& o = x.o;
    Filtro f;
    // FIM is midnight after the last day, hence the strict < in the condition. EMP is used by the
    // agreement join, not by a condition.
    f.params = { { QStringLiteral("EMP"), x.ctx.idEmpresa }, { QStringLiteral("INI"), x.periodo.inicio },
        { QStringLiteral("FIM"), x.periodo.fim } };
    f.sql = QStringLiteral("f.DATA_EXAME >= :INI AND f.DATA_EXAME < :FIM AND f.ID_CLIENTE > 0");
    filtrosComuns(x, f, true);
    // When both options are on, somenteCortesia wins. Where courtesy does not apply, the column is
    // ignored here and in the price below.
    if (x.cortesiaSeAplica()) {
        if (o.somenteCortesia)
            f.e(QStringLiteral("f.CORTESIA = 1"));
        else if (o.naoMostrarCortesia)
            f.e(QStringLiteral("COALESCE(f.CORTESIA, 0) = 0"));
    }
    if (o.idMedico > 0)
        f.e(QStringLiteral("f.ID_MEDICO_EXAMINADOR = :MED"), QStringLiteral("MED"), o.idMedico);
    // Whatever is chosen here is combined with the exclusion of '6' and 'R' below. Choosing kind
    // '6' therefore selects nothing, and the pass returns 0.
    if (o.exame == CaixaExame::Clinicos)
        f.e(QStringLiteral("f.TIPO_EXAME IN ('0', '1', '2', '3', '4')"));
    else if (o.exame == CaixaExame::Tipo)
        f.e(QStringLiteral("f.TIPO_EXAME = :TIPO"), QStringLiteral("TIPO"), o.tipoExame);
    else if (o.exame == CaixaExame::Todos && !o.tiposExcluidos.isEmpty()) {
        QList<QVariant> tipos;
        for (const QString& t : o.tiposExcluidos)
            tipos.append(t);
        f.emLista(QStringLiteral("f.TIPO_EXAME"), QStringLiteral("EXC"), tipos, true);
    }
    // Sporadic and repeated records are billed by their exams only.
    f.e(QStringLiteral("f.TIPO_EXAME NOT IN ('6', 'R')"));

    // The condition text is copied at this point, so every filter has to be in f before this
    // statement.
    const QString sql = QStringLiteral("SELECT ") + colunasComuns(x) + QStringLiteral(" FROM FICHA_MEDICA f")
        + juncoesComuns(x) + QStringLiteral(" WHERE ") + f.sql + QStringLiteral(" ORDER BY f.ID_FICHA");
    // The rows are read whole first: the price reads run their own
    // statements on the connection meanwhile.
    const Sql::RowValues linhas = Sql::rowValues(x.c, sql, f.params);
    leChaves(x, linhas);
    // The table may already hold the lines of LancaServicoEParte, so room is added to its present
    // size. Rows dropped for a zero price only leave some of that room unused.
    x.t.mdTemp.reserve(x.t.mdTemp.size() + size_t(linhas.size()));
    x.t.mdFaturaListaAtendimento.reserve(x.t.mdFaturaListaAtendimento.size() + size_t(linhas.size()));
    QHash<QString, QString> descricoes; // kind -> description with its service
    const qsizetype total = linhas.size();
    for (qsizetype i = 0; i < total; ++i) {
        // On a cancel the tables stay half filled and the count is still returned. The caller must
        // look at x.cancelado as well as the count.
        if (!progresso(x, i, total))
            return total;
        const Sql::RowValues::Row r = linhas[i];
        const auto v = [&](int col) -> const QVariant& { return r.value(col); };
        const QString tipo = textoDe(v(cTipo));
        const int idCliente = inteiroDe(v(cCliente));
        const int idEmpregado = inteiroDe(v(cEmpregado));
        const int idFicha = inteiroDe(v(cFicha));
        const Geral::CalculoPreco::DadosFicha dados = dadosDe(r);
        const Moeda custo = x.precos->clinico(idCliente, idEmpregado, idFicha, tipo, Geral::ModoPreco::Custo, dados);
        Moeda venda = x.precos->clinico(idCliente, idEmpregado, idFicha, tipo, Geral::ModoPreco::Venda, dados);
        // Courtesy clears the sale price only; the line keeps its cost.
        if (x.cortesiaSeAplica() && inteiroDe(v(cCortesia)) > 0)
            venda = Moeda();
        // Tested after the courtesy rule, so a courtesy record disappears too when zero lines are
        // hidden. The skip comes before both tables are touched: such a record has no attendance
        // row either.
        if (o.naoMostrarZerados && venda == Moeda())
            continue;

        const DadosCliente& cliente = clienteDe(x, idCliente);
        LinhaFatura l;
        copiaCliente(cliente, l);
        l.ID_CLIENTE = idCliente;
        l.ID_FICHA = idFicha;
        l.ID_EMPREGADO = idEmpregado;
        l.CODIGO_EMP = idEmpregado;
        l.DESC_SETOR = textoDe(v(cDescSetor));
        l.ID_SETOR = inteiroDe(v(cSetor));
        l.DESC_FUNCAO = textoDe(v(cDescFuncao));
        l.DATA_EXAME = dataDe(v(cData));
        l.DATA_REALIZACAO = l.DATA_EXAME;
        l.ID_RESPONSAVEL = inteiroDe(v(cResponsavel));
        l.NomeResponsavel = nomeDe(x.responsaveis, v(cResponsavel));
        l.ID_USUARIO = inteiroDe(v(cAtendente));
        l.CategoriaEsporadico = categoriaEsporadico(textoDe(v(cCategoria)));
        nomeEmpregado(x, r, l);
        l.VALOR_CUSTO = custo;
        l.VALOR = venda;
        l.TIPO_PROC = tipoProcClinico(tipo);
        // Without the agreements switch these fields keep their defaults, even if the record names
        // an agreement.
        if (x.faturamentoPorConvenios > 0) {
            l.Convenio = textoDe(v(cConvenioNome));
            l.NumeroGuia = inteiroDe(v(cGuia));
            l.QtdExamesGuia = inteiroDe(v(cQtdGuia));
        }
        const bool avulso = x.ehAvulso(idCliente);
        // A walk-in line shows the one-off client's name marked with "(*)", or the mark alone if
        // no name was found. With the switch off it shows the walk-in client's own registered
        // name.
        if (avulso && x.avulsoCadastrado > 0) {
            l.NOME_CLIENTE = QStringLiteral("(*)") + nomeDe(x.clientesAvulsos, v(cAvulso));
            l.ID_CLIENTE_AVULSO = inteiroDe(v(cAvulso));
        } else {
            l.NOME_CLIENTE = cliente.razaoSocial;
        }
        if (avulso) {
            // Kept for the daily table, which is made after this pass. If an employee has several
            // records, the last one read sets the name.
            x.nomeClienteEmpregado.insert(chaveEmpregado(idCliente, idEmpregado), textoDe(v(cNomeClienteEmp)));
            if (l.ID_CLIENTE_AVULSO > 0)
                x.nomeClienteAvulso.insert(l.ID_CLIENTE_AVULSO, nomeDe(x.clientesAvulsos, v(cAvulso)));
        }
        l.ID_EXAME = codigoDoTipo(tipo);
        // Each kind's description is looked up once per pass, since the service text comes through
        // the connection. The service is appended only when both parts exist; otherwise the
        // description stands alone.
        auto d = descricoes.constFind(tipo);
        if (d == descricoes.cend()) {
            QString desc = Geral::RetornaDescExame(tipo);
            const QString servico = Geral::RetornaDescServico(x.c, x.ctx.idEmpresa, desc);
            if (!desc.isEmpty() && !servico.isEmpty())
                desc += QStringLiteral(" - ") + servico;
            d = descricoes.insert(tipo, desc);
        }
        l.DESC_EXAME = *d;
        const QString situacao = textoDe(v(cSituacao));
        // A null or any other code counts as still waiting for a result.
        l.SITUACAO = situacao == u"A" ? QStringLiteral("APTO")
            : situacao == u"I"        ? QStringLiteral("INAPTO")
                                      : QStringLiteral("AGUARDANDO RESULTADO");
        // A physician missing from the map gives an empty name. The inactive mark is not consulted
        // for a clinical exam.
        if (!v(cMedico).isNull())
            l.MEDICO = x.medicos.value(v(cMedico).toInt()).nome;
        // The cut comes before the attendance row is filled, so NomeMedico takes the shortened
        // name, while function, sector and employee names are read from the row again at full
        // length.
        ajustaLarguras(l);

        LinhaAtendimento a;
        a.IdCliente = idCliente;
        a.RazaoSocial = cliente.razaoSocial;
        a.IdMedico = inteiroDe(v(cMedico));
        a.NomeMedico = l.MEDICO;
        a.NomeFuncao = textoDe(v(cDescFuncao));
        a.NomeSetor = textoDe(v(cDescSetor));
        a.IdEmpregado = idEmpregado;
        // The flat amount from the options, the same on every row and independent of the prices
        // above.
        a.VlrTotal = o.valorPorAtendimento;
        a.TipoExame = codigoAtendimento(tipo);
        a.DataExame = l.DATA_EXAME;
        a.NomeEmpregado = textoDe(v(cNome));
        // The attendance row copies fields of l, so l may be moved away only after it is complete.
        x.t.mdFaturaListaAtendimento.push_back(std::move(a));
        x.t.mdTemp.push_back(std::move(l));
    }
    return total;
}

// Books one line per scheduled exam, with no attendance row. It also serves the records of kinds
// '6' and 'R' that the clinical pass leaves out. After a cancel the lines already booked stay in
// mdTemp, and fatura drops them with the rest of the tables.
void passaComplementar(Execucao& x)
{
    const OpcoesFaturamento& o = x.o;
    Filtro f;
    f.params = { { QStringLiteral("EMP"), x.ctx.idEmpresa }, { QStringLiteral("INI"), x.periodo.inicio },
        { QStringLiteral("FIM"), x.periodo.fim } };
    // The period applies to the date the exam was scheduled for, not to the record's date, so an
    // exam can be billed in another month than its record's clinical exam.
    f.sql = QStringLiteral("x.DATA_MARCACAO >= :INI AND x.DATA_MARCACAO < :FIM AND c.ATIVO = 'S'");
    filtrosComuns(x, f, false);
    // In SQL a null is neither in nor outside a list, so pending exams need their own IS NULL to
    // be kept. The first form drops them, and external ones too, by naming only 'A' and 'N'.
    if (o.naoFaturarPendentes)
        f.e(QStringLiteral("x.RESULTADO IN ('A', 'N')"));
    else
        f.e(QStringLiteral("(x.RESULTADO IS NULL OR x.RESULTADO NOT IN ('D', 'T'))"));
    if (o.excluirExternos)
        f.e(QStringLiteral("(x.RESULTADO IS NULL OR x.RESULTADO <> 'E')"));
    if (!o.exameComplementar.isEmpty())
        f.e(QStringLiteral("x.ID_EXAME = :COMPL"), QStringLiteral("COMPL"), o.exameComplementar);
    if (!o.complementaresExcluidos.isEmpty()) {
        QList<QVariant> codigos;
        for (const QString& cod : o.complementaresExcluidos)
            codigos.append(cod);
        f.emLista(QStringLiteral("x.ID_EXAME"), QStringLiteral("EXCC"), codigos, true);
    }
    // With all exams selected no condition is added, and exams of every kind of record come
    // through, sporadic and repeated included.
    if (o.exame == CaixaExame::Esporadicos)
        f.e(QStringLiteral("f.TIPO_EXAME = '6'"));
    else if (o.exame == CaixaExame::Repetido)
        f.e(QStringLiteral("f.TIPO_EXAME = 'R'"));
    else if (o.exame == CaixaExame::Complementares)
        f.e(QStringLiteral("f.TIPO_EXAME NOT IN ('6', 'R')"));
    else if (o.exame == CaixaExame::Tipo)
        f.e(QStringLiteral("f.TIPO_EXAME = :TIPO"), QStringLiteral("TIPO"), o.tipoExame);
    if (o.idCategoriaExame > 0)
        f.e(QStringLiteral("t.ID_CATEGORIA_EXAME = :CAT"), QStringLiteral("CAT"), o.idCategoriaExame);
    if (o.idConvenioExame > 0)
        f.e(QStringLiteral("t.ID_CONVENIO = :CONVEX"), QStringLiteral("CONVEX"), o.idConvenioExame);

    // The exam type of the selected company's complementary catalogue: one
    // row per exam (a code repeated by another company would bill it twice).
    const QString sql = QStringLiteral("SELECT ") + colunasComuns(x)
        + QStringLiteral(", x.ID_EXAME, x.DATA_MARCACAO, x.RESULTADO, t.DESCRICAO, t.VALOR_CUSTO "
                         "FROM FICHA_MEDICA_EXAMES x JOIN FICHA_MEDICA f ON f.ID_FICHA = x.ID_FICHA")
        + juncoesComuns(x)
        + QStringLiteral(" JOIN TIPO_EXAME t ON t.ID_EMPRESA = :EMP AND t.CODIGO_SERVICO = 'COMPLEMENT' "
                         "AND t.CODIGO = x.ID_EXAME WHERE ")
        + f.sql + QStringLiteral(" ORDER BY f.ID_FICHA, x.ID_EXAME");
    // Read whole before the loop, because pricing may use the same connection.
    const Sql::RowValues linhas = Sql::rowValues(x.c, sql, f.params);
    leChaves(x, linhas);
    x.t.mdTemp.reserve(x.t.mdTemp.size() + size_t(linhas.size()));
    const qsizetype total = linhas.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (!progresso(x, i, total))
            return;
        const Sql::RowValues::Row r = linhas[i];
        const auto v = [&](int col) -> const QVariant& { return r.value(col); };
        const QString tipo = textoDe(v(cTipo));
        const int idCliente = inteiroDe(v(cCliente));
        const int idEmpregado = inteiroDe(v(cEmpregado));
        const int idFicha = inteiroDe(v(cFicha));
        // The pass's own columns follow the shared ones: code at cComuns, then date, result,
        // description and cost at +1 to +4.
        const QString codigo = textoDe(v(cComuns));
        const QString resultado = textoDe(v(cComuns + 2));
        const Geral::CalculoPreco::DadosFicha dados = dadosDe(r);
        // The cost is the catalogue's own value; only the sale price goes through the price
        // object.
        Moeda custo = moedaDe(v(cComuns + 4));
        Moeda venda = x.precos->complementar(idEmpregado, idCliente, idFicha, codigo, dados);
        if (x.cortesiaSeAplica() && inteiroDe(v(cCortesia)) > 0)
            venda = Moeda();
        // An external exam has neither price nor cost. This must come before the zero test, so
        // that hiding zero lines hides external exams as well.
        if (resultado == u"E") {
            venda = Moeda();
            custo = Moeda();
        }
        if (o.naoMostrarZerados && venda == Moeda())
            continue;

        const DadosCliente& cliente = clienteDe(x, idCliente);
        LinhaFatura l;
        copiaCliente(cliente, l);
        l.VALOR_CUSTO = custo;
        l.VALOR = venda;
        l.CategoriaEsporadico = categoriaEsporadico(textoDe(v(cCategoria)));
        // The group follows the kind of the record the exam hangs on, not the exam itself.
        l.TIPO_PROC = tipo == u"6" ? Tipo::Esporadicos : (tipo == u"R" ? Tipo::Repetidos : Tipo::Complementares);
        l.DESC_SETOR = textoDe(v(cDescSetor));
        l.ID_SETOR = inteiroDe(v(cSetor));
        l.DESC_FUNCAO = textoDe(v(cDescFuncao));
        l.DATA_MARCACAO = dataDe(v(cComuns + 1));
        // The scheduled date stands as the date of realization here, while DATA_EXAME still
        // carries the record's date.
        l.DATA_REALIZACAO = l.DATA_MARCACAO;
        l.DATA_EXAME = dataDe(v(cData));
        l.RESULTADO = textoResultado(resultado);
        l.ID_CLIENTE = idCliente;
        l.ID_FICHA = idFicha;
        l.ID_EMPREGADO = idEmpregado;
        l.CODIGO_EMP = idEmpregado;
        l.DESC_EXAME = textoDe(v(cComuns + 3));
        l.ID_EXAME = codigo;
        nomeEmpregado(x, r, l);
        l.NOME_CLIENTE = cliente.razaoSocial;
        // The one-off client is carried by id only; the name on the line stays that of the
        // registered client.
        if (x.ehAvulso(idCliente) && x.avulsoCadastrado > 0)
            l.ID_CLIENTE_AVULSO = inteiroDe(v(cAvulso));
        l.ID_RESPONSAVEL = inteiroDe(v(cResponsavel));
        l.NomeResponsavel = nomeDe(x.responsaveis, v(cResponsavel));
        // An inactive physician is not named on a complementary exam.
        if (!v(cMedico).isNull()) {
            // Looked up with constFind because the inactive mark is needed too. An unknown
            // physician and an inactive one both leave the field empty.
            const auto m = x.medicos.constFind(v(cMedico).toInt());
            if (m != x.medicos.cend() && !m->inativo)
                l.MEDICO = m->nome;
        }
        l.ID_USUARIO = inteiroDe(v(cAtendente));
        ajustaLarguras(l);
        x.t.mdTemp.push_back(std::move(l));
    }
}

} // namespace Faturamento::detail
