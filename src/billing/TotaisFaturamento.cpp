// The billing run's derived tables: the per-life fee, the daily and
// responsible-clinic tables, the kind totals, the exam totals by client or
// holding with their consolidation, the general-sheet and specific rows, the
// client, holding and one-off summaries, and the closing sums. They read
// mdTemp and a handful of client, representative and employee rows.
#include "billing/ExecucaoFaturamento.h"
#include "core/GeralLookups.h"
#include "core/Progresso.h"
#include "platform/data/Sql.h"

namespace Sql = zk::data::Sql;

namespace Faturamento::detail {

namespace {

// The position in this list is also the position in Tabelas::totaisAvulso: diario() finds a code
// here and uses the index there. The two must keep the same order and length, and totaisAvulso
// must be filled before diario() runs.
const QStringList kCodigosAvulso = { QStringLiteral("ADM"), QStringLiteral("PER"), QStringLiteral("MUD"),
    QStringLiteral("RET"), QStringLiteral("DEM"), QStringLiteral("AVA"), QStringLiteral("ESP"), QStringLiteral("ATE"),
    QStringLiteral("HOM"), QStringLiteral("PNE"), QStringLiteral("ASS"), QStringLiteral("EXA") };

bool naData(const QDate& d, const OpcoesFaturamento& o)
{
    // Both ends count, unlike the half-open period of the statements in LancaServicoEParte(). A
    // null date is outside the period.
    return d.isValid() && d >= o.dataInicial && d <= o.dataFinal;
}

// The walk-in name of a daily or responsible row: "(*)" and the person.
QString nomeAvulso(const Execucao& x, const LinhaFatura& l)
{
    // Without a registered walk-in list the person is found by client and employee, otherwise by
    // the one-off client's id. A person not found gives just "(*)".
    if (x.avulsoCadastrado <= 0)
        return QStringLiteral("(*)") + x.nomeClienteEmpregado.value(chaveEmpregado(l.ID_CLIENTE, l.ID_EMPREGADO));
    return QStringLiteral("(*)") + x.nomeClienteAvulso.value(l.ID_CLIENTE_AVULSO);
}

// A row of the responsible-clinic table once per date, employee, record and
// exam.
struct ChaveResponsavel {
    // Equality and hash must cover the same four fields, or equal rows could land in different
    // buckets and be kept twice.
    qint64 dia = 0;
    QString empregado;
    int ficha = 0;
    QString exame;
    bool operator==(const ChaveResponsavel&) const = default;
    friend size_t qHash(const ChaveResponsavel& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.dia, k.empregado, k.ficha, k.exame);
    }
};

struct Representante {
    int id = 0;
    QString nome;
    double porcento = 0;
};

Representante representante(Execucao& x, int idRepresentante)
{
    Representante r;
    // An id of 0 marks "no representative", which comissao() takes as a sign to leave the row
    // alone.
    if (idRepresentante <= 0)
        return r;
    // Set before the query, so a representative without a row keeps its id, with an empty name and
    // 0 percent.
    r.id = idRepresentante;
    const auto rs = Sql::rows(x.c,
        QStringLiteral("SELECT RAZAO_SOCIAL, PORCENTO FROM REPRESENTANTE "
                       "WHERE ID_REPRESENTANTE = :R"),
        { { QStringLiteral("R"), idRepresentante } });
    if (!rs.empty()) {
        r.nome = textoDe(rs.front().value(0));
        r.porcento = rs.front().value(1).isNull() ? 0.0 : rs.front().value(1).toDouble();
    }
    return r;
}

void comissao(LinhaResumo& l, const Representante& r)
{
    // VLR_TOTAL must be final before this is called, because the representative's amount is worked
    // out from it at once.
    if (r.id <= 0)
        return;
    l.ID_REPRESENTANTE = r.id;
    l.NOME_REPRESENTANTE = r.nome;
    l.PORCENTO = r.porcento;
    l.VALOR_TOTAL_REP = l.VLR_TOTAL.percentual(r.porcento);
}

void porQtdTotalDescendente(std::vector<LinhaResumo>& r)
{
    ordenaPor<LinhaResumo>(
        r, [](const LinhaResumo& l) { return std::vector<ChaveOrdem> { ChaveOrdem::de(qint64(l.QTD_TOTAL)) }; }, true);
}

// LancaTotais: a clinical group is a row of its own; any other adds to the
// row of its client and exam code.
void lancaTotais(Execucao& x, const QString& tipo, int idCliente, const QString& codExame, Moeda valor, int total,
    Moeda unitario, const QString& exame, const QString& empresa)
{
    // Clinical groups are not searched for an earlier row, so the same exam may appear several
    // times for a client until consolida() joins the rows, in the runs that call it.
    if (tipo == u"CLINICOS") {
        x.t.mdTotaisClinicos.push_back(
            { empresa, exame, total, QStringLiteral("2"), valor, unitario, idCliente, codExame });
        return;
    }
    // Complementary and sporadic groups both come here and both get TIPO "3". Groups of 3 exams
    // for 90.00 and 2 for 80.00 with one client and code give TOTAL 5 and VLR_TOTAL 170.00;
    // description and unit price stay those of the first group.
    auto it = std::find_if(x.t.mdTotaisCompl.begin(), x.t.mdTotaisCompl.end(),
        [&](const TotalExame& t) { return t.ID_CLIENTE == idCliente && t.ID_EXAME == codExame; });
    if (it == x.t.mdTotaisCompl.end()) {
        x.t.mdTotaisCompl.push_back(
            { empresa, exame, total, QStringLiteral("3"), valor, unitario, idCliente, codExame });
        return;
    }
    it->TOTAL += total;
    it->VLR_TOTAL += valor;
}

void ordenaTotais(std::vector<TotalExame>& t)
{
    // Brings equal descriptions together, which consolida() depends on since it compares
    // neighbours only.
    ordenaPor<TotalExame>(t, [](const TotalExame& l) {
        return std::vector<ChaveOrdem> { ChaveOrdem::de(l.TIPO), ChaveOrdem::de(l.DESC_EXAME) };
    });
}

// Consecutive rows of one description become one: the first row's exam,
// client and kind, the sums, the last row's unit price, no client name.
void consolida(std::vector<TotalExame>& t)
{
    std::vector<TotalExame> r;
    for (const TotalExame& l : t) {
        // The comparison is exact, so descriptions differing in case or accent stay apart. Rows of
        // 2 for 60.00 and 1 for 35.00 with the same text become 3 for 95.00, with the second row's
        // unit price.
        if (!r.empty() && r.back().DESC_EXAME == l.DESC_EXAME) {
            r.back().TOTAL += l.TOTAL;
            r.back().VLR_TOTAL += l.VLR_TOTAL;
            r.back().VLR_UNITARIO = l.VLR_UNITARIO;
            continue;
        }
        TotalExame n = l;
        // The merged row may cover several clients, so the name of the first would mislead.
        n.NOME_CLIENTE.clear();
        r.push_back(std::move(n));
    }
    t = std::move(r);
}

} // namespace

void vidas(Execucao& x)
{
    // Zeroed before the early returns, so a run without the fee leaves no amount from before.
    x.t._VlrTotalVidas = Moeda();
    x.t._QtdVidas = 0;
    // The fee belongs to one client's contract data, so it is worked out only when a client is
    // chosen.
    if (x.o.idCliente <= 0)
        return;
    const auto cli = Sql::rows(x.c,
        QStringLiteral("SELECT FATURAMENTO_POR_QTD_VIDA, VLR_VIDA FROM CLIENTE "
                       "WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), x.o.idCliente } });
    if (cli.empty() || inteiroDe(cli.front().value(0)) <= 0)
        return;
    x.progresso.mostra(QStringLiteral("Agrupando vidas..."));
    const Moeda vida = moedaDe(cli.front().value(1));
    x.t.mdFatVida.clear();
    // Counts the employees with no dismissal entry, whether or not they had an exam in the period.
    // The LEFT JOIN keeps those without a known function. With 20 employees at 12.50, _QtdVidas is
    // 20 and the total 250.00.
    for (const QSqlRecord& r : Sql::rows(x.c,
             QStringLiteral("SELECT e.CODIGO, e.NOME, f.DESCRICAO FROM EMPREGADO e "
                            "LEFT JOIN CLIENTE_FUNCAO f ON f.ID_CLIENTE = e.ID_CLIENTE AND f.CODIGO = e.CODIGO_FUNCAO "
                            "WHERE e.ID_CLIENTE = :C AND e.DEMITIDO IS NULL ORDER BY e.CODIGO"),
             { { QStringLiteral("C"), x.o.idCliente } })) {
        x.t._VlrTotalVidas += vida;
        ++x.t._QtdVidas;
        x.t.mdFatVida.push_back(
            { x.o.idCliente, inteiroDe(r.value(0)), textoDe(r.value(1)), vida, textoDe(r.value(2)) });
    }
    ordenaPor<LinhaFatVida>(
        x.t.mdFatVida, [](const LinhaFatVida& l) { return std::vector<ChaveOrdem> { ChaveOrdem::de(l.Nome) }; });
}

// Rebuilds the daily table from mdTemp, one row per line. The walk-in totals are only added to, so
// they must start at zero, and a second call on the same tables would double them.
void diario(Execucao& x)
{
    Tabelas& t = x.t;
    t.mdTempDiario.clear();
    // Each code is looked up in the database once; an empty description is remembered too.
    QHash<QString, QString> servicos; // code -> description
    for (const LinhaFatura& l : t.mdTemp) {
        LinhaDiario d;
        d.Empregado = l.NOME_EMP;
        d.Empresa = l.NOME_CLIENTE;
        // Three characters are enough for the walk-in codes; a service item beginning with
        // "EVENT." shows as "EVE".
        d.Exame = l.DESC_EXAME.left(3);
        d.Data = l.DATA_EXAME;
        d.Medico = l.MEDICO;
        // Values are filled on walk-in rows only; the rows of other clients keep a zero value and
        // cost.
        if (x.ehAvulso(l.ID_CLIENTE)) {
            d.Empresa = nomeAvulso(x, l);
            d.Avulso = QStringLiteral("S");
            d.Valor = l.VALOR;
            d.ValorCusto = l.VALOR_CUSTO;
            // The code must be looked up before the description is appended further down, as "ADM
            // - ..." would no longer match. An unknown code gives -1 and goes to no code total,
            // yet _QtdAvulsoTotal still counts it.
            const qsizetype k = kCodigosAvulso.indexOf(d.Exame);
            if (k >= 0) {
                t.totaisAvulso[k].second.valor += d.Valor;
                t.totaisAvulso[k].second.quantidade += 1;
            }
            ++t._QtdAvulsoTotal;
            auto s = servicos.constFind(d.Exame);
            if (s == servicos.cend())
                s = servicos.insert(d.Exame, Geral::RetornaDescServico(x.c, x.ctx.idEmpresa, d.Exame));
            if (!s->isEmpty())
                d.Exame = d.Exame + QStringLiteral(" - ") + *s;
        }
        t.mdTempDiario.push_back(std::move(d));
    }
    // All four orders use the same three keys and differ only in their weight, so the keys are
    // built once per row.
    ordenaPor<LinhaDiario>(t.mdTempDiario, [&](const LinhaDiario& d) {
        const ChaveOrdem data = ChaveOrdem::de(d.Data), emp = ChaveOrdem::de(d.Empregado),
                         empresa = ChaveOrdem::de(d.Empresa);
        switch (x.o.ordemDiario) {
        case OrdemDiario::DataEmpregado:
            return std::vector<ChaveOrdem> { data, emp, empresa };
        case OrdemDiario::DataEmpresaEmpregado:
            return std::vector<ChaveOrdem> { data, empresa, emp };
        case OrdemDiario::EmpresaEmpregadoData:
            return std::vector<ChaveOrdem> { empresa, emp, data };
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        case OrdemDiario::EmpregadoDataEmpresa:
            break;
        }
        return std::vector<ChaveOrdem> { emp, data, empresa };
    });
}

// Adds the lines of one pass to the table without clearing it, so the exam pass and the
// complementary pass can build it together. ordenaResponsaveis() puts the result in order.
void responsaveis(Execucao& x, bool complementares)
{
    Tabelas& t = x.t;
    QSet<ChaveResponsavel> vistos;
    vistos.reserve(qsizetype(t.mdTempResponsaveis.size() + t.mdTemp.size()));
    // Rows of an earlier pass are entered first, so this pass does not repeat them.
    for (const LinhaResponsavel& r : t.mdTempResponsaveis)
        vistos.insert({ r.Data.toJulianDay(), r.Empregado, r.IdFicha, r.Exame });
    for (const LinhaFatura& l : t.mdTemp) {
        // The complementary pass goes by the booking date, the other by the exam date. A line
        // lacking the date of its pass is left out by naData().
        const QDate data = complementares ? l.DATA_MARCACAO : l.DATA_EXAME;
        if (!naData(data, x.o))
            continue;
        // An unchanged size after the insert means the key was already there, which saves a
        // separate lookup. The first line wins: the values of a repeated one are not added.
        const qsizetype antes = vistos.size();
        vistos.insert({ data.toJulianDay(), l.NOME_EMP, l.ID_FICHA, l.DESC_EXAME });
        if (vistos.size() == antes)
            continue;
        LinhaResponsavel r;
        r.IdResponsavel = l.ID_RESPONSAVEL;
        r.NomeResponsavel = l.NomeResponsavel;
        // Both passes carry the sector and function the report groups by.
        r.Desc_Setor = l.DESC_SETOR;
        r.Desc_Funcao = l.DESC_FUNCAO;
        r.IdFicha = l.ID_FICHA;
        r.Empregado = l.NOME_EMP;
        // Only the pass by exam date shows the walk-in person; the complementary pass keeps the
        // name on the line.
        r.Empresa = !complementares && x.ehAvulso(l.ID_CLIENTE) ? nomeAvulso(x, l) : l.NOME_CLIENTE;
        r.Exame = l.DESC_EXAME;
        r.Data = data;
        r.Medico = l.MEDICO;
        r.Valor = l.VALOR;
        r.ValorCusto = l.VALOR_CUSTO;
        t.mdTempResponsaveis.push_back(std::move(r));
    }
}

void ordenaResponsaveis(Execucao& x)
{
    // The same four fields as ChaveResponsavel. As responsaveis() lets each combination in once,
    // its rows never tie.
    ordenaPor<LinhaResponsavel>(x.t.mdTempResponsaveis, [](const LinhaResponsavel& l) {
        return std::vector<ChaveOrdem> { ChaveOrdem::de(l.Data), ChaveOrdem::de(l.Empregado),
            ChaveOrdem::de(qint64(l.IdFicha)), ChaveOrdem::de(l.Exame) };
    });
}

void totais(Execucao& x)
{
    Tabelas& t = x.t;
    x.progresso.mostra(QStringLiteral("Processando... PASSO: 3 de 4"));
    // Sporadic and service lines enter neither pair of totals. The counters are added to and not
    // reset here.
    for (const LinhaFatura& l : t.mdTemp) {
        const GrupoTipo g = grupoDoTipo(l.TIPO_PROC);
        if (g == GrupoTipo::Clinico) {
            ++t.TotCli;
            t.VlrTotCli += l.VALOR;
        } else if (g == GrupoTipo::Complementar) {
            ++t.TotComp;
            t.VlrTotComp += l.VALOR;
        }
    }

    x.progresso.mostra(QStringLiteral("Processando... PASSO: 4 de 4"));
    t.mdTotaisClinicos.clear();
    t.mdTotaisCompl.clear();
    // Groups are found by comparing neighbours, so equal names and exams must stand together
    // first. By holding this order still goes client by client, so one exam of a holding may form
    // several groups, which consolida() joins at the end.
    ordena(t.mdTemp, OrdemTemp::Index1);
    const bool porHolding = x.o.escopo == Escopo::Holding;
    size_t i = 0;
    while (i < t.mdTemp.size()) {
        // primeira and nome are references into mdTemp, so nothing in this loop may add, remove or
        // move its lines.
        const LinhaFatura& primeira = t.mdTemp[i];
        const QString& nome = porHolding ? primeira.NOME_HOLDING : primeira.NOME_CLIENTE;
        size_t j = i;
        Moeda valor;
        // The kind is not compared: the group takes the kind of its first line.
        while (j < t.mdTemp.size() && t.mdTemp[j].DESC_EXAME == primeira.DESC_EXAME
            && (porHolding ? t.mdTemp[j].NOME_HOLDING : t.mdTemp[j].NOME_CLIENTE) == nome) {
            valor += t.mdTemp[j].VALOR;
            ++j;
        }
        // The group is the half-open range from i to j: i = 4 and j = 7 make 3 exams.
        const int quantidade = int(j - i);
        QString tipoTotais, tipoGeral, tipoEspecifico;
        switch (grupoDoTipo(primeira.TIPO_PROC)) {
        case GrupoTipo::Clinico:
            tipoTotais = QStringLiteral("CLINICOS");
            tipoGeral = QStringLiteral("EXAMES CLINICOS");
            tipoEspecifico = primeira.TIPO_PROC;
            break;
        case GrupoTipo::Complementar:
            tipoTotais = QStringLiteral("COMPLEMENT");
            tipoGeral = Tipo::Complementares;
            tipoEspecifico = Tipo::Complementares;
            break;
        case GrupoTipo::Esporadico:
            tipoTotais = QStringLiteral("ESPORÁDICOS");
            tipoGeral = primeira.TIPO_PROC;
            tipoEspecifico = primeira.TIPO_PROC;
            break;
        // Leaves tipoTotais empty, which skips the booking below. Service lines get their sheet
        // rows from LancaServicoEParte(), which is also why the two sheets are not cleared here.
        case GrupoTipo::Outro:
            break;
        }
        if (!tipoTotais.isEmpty()) {
            // The unit price is that of the first line; the value is the true sum, so the two need
            // not multiply out when prices differ within a group.
            lancaTotais(x, tipoTotais, primeira.ID_CLIENTE, primeira.ID_EXAME, valor, quantidade, primeira.VALOR,
                primeira.DESC_EXAME, nome);
            // Sheet rows belong to a client, and a group by holding may span several.
            if (!porHolding) {
                LinhaFaturaGeral g;
                g.IdCliente = primeira.ID_CLIENTE;
                g.RazaoSocial = nome;
                g.Descricao = primeira.DESC_EXAME;
                g.Codigo = primeira.ID_EXAME;
                g.Tipo = tipoGeral;
                g.QtdTotal = quantidade;
                g.VlrTotal = valor;
                // A copy goes to the general sheet before the kind is changed for the specific
                // one. An "AVALIAÇÃO CLÍNICA" group is "EXAMES CLINICOS" in the first and keeps
                // its own kind in the second.
                t.mdFaturaGeral.push_back(g);
                g.Tipo = tipoEspecifico;
                g.CategoriaEsporadico = primeira.CategoriaEsporadico;
                t.mdFaturamentoEspecifico.push_back(std::move(g));
            }
        }
        // The first line always matches itself, so j is past i and the loop moves on.
        i = j;
    }
    // Has to come before consolida(), which joins only neighbouring rows.
    ordenaTotais(t.mdTotaisClinicos);
    ordenaTotais(t.mdTotaisCompl);

    // One client's run keeps its rows; every other run sums them by exam.
    if (!(x.o.escopo == Escopo::Cliente && x.o.idCliente > 0)) {
        consolida(t.mdTotaisClinicos);
        consolida(t.mdTotaisCompl);
    }
}

void resumos(Execucao& x)
{
    Tabelas& t = x.t;
    const OpcoesFaturamento& o = x.o;
    if (o.imprimirResumo || o.escopo == Escopo::Selecao || o.imprimirComissao) {
        x.progresso.mostra(QStringLiteral("Processando resumo do faturamento..."));
        t.mdResumo.clear();
        // Index5 starts with the client id, which makes each client one run of lines. mdTemp is
        // left in this order afterwards.
        ordena(t.mdTemp, OrdemTemp::Index5);
        // Each client's holding and representative, read once per client
        // (the exam passes have read most of them already).
        QSet<int> ids;
        for (const LinhaFatura& l : t.mdTemp)
            ids.insert(l.ID_CLIENTE);
        leClientes(x, ids);
        // Clients sharing a representative cost one query, and id 0 is remembered as an empty one.
        QHash<int, Representante> representantes;
        size_t i = 0;
        while (i < t.mdTemp.size()) {
            const LinhaFatura& primeira = t.mdTemp[i];
            LinhaResumo r;
            r.ID_CLIENTE = primeira.ID_CLIENTE;
            for (; i < t.mdTemp.size() && t.mdTemp[i].ID_CLIENTE == r.ID_CLIENTE; ++i) {
                const LinhaFatura& l = t.mdTemp[i];
                // All that is not clinical counts as complementary here, sporadic exams and
                // services included, so QTD_TOTAL equals the client's number of lines. Cost is
                // summed on this side only.
                if (grupoDoTipo(l.TIPO_PROC) == GrupoTipo::Clinico) {
                    ++r.QTD_TOT_CLINICOS;
                    r.VLR_TOTAL_CLINICOS += l.VALOR;
                } else {
                    ++r.QTD_TOT_COMPLEMENT;
                    r.VLR_TOTAL_COMPLEMENT += l.VALOR;
                    r.VLR_TOTAL_CUSTO += l.VALOR_CUSTO;
                }
            }
            // Walk-in lines carry a person's name after "(*)", but the row stands for all lines of
            // that client id, so it takes the general name.
            r.NOME_CLIENTE
                = primeira.NOME_CLIENTE.startsWith(QStringLiteral("(*)")) ? x.ctx.clienteAvulso : primeira.NOME_CLIENTE;
            r.QTD_TOTAL = r.QTD_TOT_CLINICOS + r.QTD_TOT_COMPLEMENT;
            r.VLR_TOTAL = r.VLR_TOTAL_CLINICOS + r.VLR_TOTAL_COMPLEMENT;
            // A client not found keeps holding 0, which the grouping below treats as having none,
            // and gets no commission. comissao() comes after VLR_TOTAL is set because it reads it.
            if (const auto cli = x.clientes.constFind(r.ID_CLIENTE); cli != x.clientes.cend()) {
                r.ID_HOLDING = cli->idHolding;
                auto rep = representantes.constFind(cli->idRepresentante);
                if (rep == representantes.cend())
                    rep = representantes.insert(cli->idRepresentante, representante(x, cli->idRepresentante));
                comissao(r, *rep);
            }
            t.mdResumo.push_back(std::move(r));
        }
        porQtdTotalDescendente(t.mdResumo);

        if (o.agruparHoldings) {
            t.mdResumoHolding.clear();
            std::vector<LinhaResumoHolding> temp;
            for (const LinhaResumo& r : t.mdResumo) {
                LinhaResumoHolding h;
                h.QTD_TOT_CLINICOS = r.QTD_TOT_CLINICOS;
                h.QTD_TOT_COMPLEMENT = r.QTD_TOT_COMPLEMENT;
                h.QTD_TOTAL = r.QTD_TOTAL;
                h.VLR_TOTAL_CLINICOS = r.VLR_TOTAL_CLINICOS;
                h.VLR_TOTAL_COMPLEMENT = r.VLR_TOTAL_COMPLEMENT;
                h.VLR_TOTAL = r.VLR_TOTAL;
                h.VLR_TOTAL_CUSTO = r.VLR_TOTAL_CUSTO;
                // A client without a holding goes straight into the result, with its own id in
                // IdHolding too. That id may equal a real holding's, so Holding "N" or "S" must be
                // checked before it is used.
                if (r.ID_HOLDING < 1) {
                    h.Holding = QStringLiteral("N");
                    h.IdCliente = r.ID_CLIENTE;
                    h.IdHolding = r.ID_CLIENTE;
                    h.NOME_HOLDING = r.NOME_CLIENTE;
                    t.mdResumoHolding.push_back(std::move(h));
                } else {
                    h.IdHolding = r.ID_HOLDING;
                    h.IdCliente = 0;
                    h.NOME_HOLDING = Geral::RetornaDescHolding(x.c, r.ID_HOLDING);
                    temp.push_back(std::move(h));
                }
            }
            // The holding table takes the place of the client summary, so with this option
            // mdResumo ends empty; representative and commission are not carried over.
            t.mdResumo.clear();
            // Puts the rows of one holding next to each other for the sums below.
            ordenaPor<LinhaResumoHolding>(temp, [](const LinhaResumoHolding& h) {
                return std::vector<ChaveOrdem> { ChaveOrdem::de(qint64(h.IdHolding)) };
            });
            // The accumulators of one holding, booked when the next begins.
            for (size_t i = 0; i < temp.size();) {
                LinhaResumoHolding soma;
                soma.IdHolding = temp[i].IdHolding;
                soma.NOME_HOLDING = temp[i].NOME_HOLDING;
                soma.Holding = QStringLiteral("S");
                // This loop moves the outer index, and runs at least once because soma was started
                // from temp[i]. Two clients of holding 7 with 100.00 and 250.00 leave one row of
                // 350.00.
                for (; i < temp.size() && temp[i].IdHolding == soma.IdHolding; ++i) {
                    soma.QTD_TOT_CLINICOS += temp[i].QTD_TOT_CLINICOS;
                    soma.QTD_TOT_COMPLEMENT += temp[i].QTD_TOT_COMPLEMENT;
                    soma.QTD_TOTAL += temp[i].QTD_TOTAL;
                    soma.VLR_TOTAL_CLINICOS += temp[i].VLR_TOTAL_CLINICOS;
                    soma.VLR_TOTAL_COMPLEMENT += temp[i].VLR_TOTAL_COMPLEMENT;
                    soma.VLR_TOTAL += temp[i].VLR_TOTAL;
                    soma.VLR_TOTAL_CUSTO += temp[i].VLR_TOTAL_CUSTO;
                }
                t.mdResumoHolding.push_back(std::move(soma));
            }
            // Holdings and single clients are mixed in one list by name.
            ordenaPor<LinhaResumoHolding>(t.mdResumoHolding,
                [](const LinhaResumoHolding& h) { return std::vector<ChaveOrdem> { ChaveOrdem::de(h.NOME_HOLDING) }; });
        }
    }

    if (o.resumoAvulsos || o.escopo == Escopo::Cliente) {
        x.progresso.mostra(QStringLiteral("Processando resumo do faturamento Avulso/Particular..."));
        t.mdResumoAvulsoParticular.clear();
        // Works on copies, so the order of mdTemp is not touched.
        std::vector<LinhaFatura> avulsas;
        for (const LinhaFatura& l : t.mdTemp)
            if (x.ehAvulso(l.ID_CLIENTE))
                avulsas.push_back(l);
        ordenaPor<LinhaFatura>(avulsas, [](const LinhaFatura& l) {
            return std::vector<ChaveOrdem> { ChaveOrdem::de(qint64(l.ID_CLIENTE_AVULSO)) };
        });
        for (size_t i = 0; i < avulsas.size();) {
            LinhaResumo r;
            // In this table ID_CLIENTE holds the one-off client's id, not the id of the shared
            // walk-in client.
            r.ID_CLIENTE = avulsas[i].ID_CLIENTE_AVULSO;
            r.NOME_CLIENTE = avulsas[i].NOME_CLIENTE;
            for (; i < avulsas.size() && avulsas[i].ID_CLIENTE_AVULSO == r.ID_CLIENTE; ++i) {
                const LinhaFatura& l = avulsas[i];
                const GrupoTipo g = grupoDoTipo(l.TIPO_PROC);
                if (g == GrupoTipo::Clinico) {
                    ++r.QTD_TOT_CLINICOS;
                    r.VLR_TOTAL_CLINICOS += l.VALOR;
                } else if (g != GrupoTipo::Outro) {
                    ++r.QTD_TOT_COMPLEMENT;
                    r.VLR_TOTAL_COMPLEMENT += l.VALOR;
                    r.VLR_TOTAL_CUSTO += l.VALOR_CUSTO;
                }
            }
            r.QTD_TOTAL = r.QTD_TOT_CLINICOS + r.QTD_TOT_COMPLEMENT;
            r.VLR_TOTAL = r.VLR_TOTAL_CLINICOS + r.VLR_TOTAL_COMPLEMENT;
            // The one-off client's own representative; a person has no holding.
            if (r.ID_CLIENTE > 0) {
                // Lines without a one-off id form one group under 0, which has no record to read
                // and so no representative.
                const QVariant rep = Sql::value(x.c,
                    QStringLiteral("SELECT ID_REPRESENTANTE FROM CLIENTE_AVULSO "
                                   "WHERE ID_CLIENTE = :C"),
                    { { QStringLiteral("C"), r.ID_CLIENTE } });
                comissao(r, representante(x, inteiroDe(rep)));
            }
            t.mdResumoAvulsoParticular.push_back(std::move(r));
        }
        porQtdTotalDescendente(t.mdResumoAvulsoParticular);
    }
}

// Runs after vidas() and totais(), as it reads the fee total and the two exam tables they fill.
void fechamento(Execucao& x)
{
    Tabelas& t = x.t;
    // The per-life line is added only when the run billed nothing else. It is one line with the
    // whole amount, and its text gives the count and unit price, as in "(20 vidas. Vlr.Unit.R$
    // 12,50)".
    if (t.mdTemp.empty() && x.o.fatPorQtdVida) {
        LinhaFatura l;
        l.ID_CLIENTE = x.o.idCliente;
        l.NOME_CLIENTE = x.o.nomeCliente;
        l.VALOR = t._VlrTotalVidas;
        l.DATA_REALIZACAO = x.o.dataFinal;
        const QString texto = QStringLiteral("FATURAMENTO POR VIDA (") + QString::number(t._QtdVidas)
            + QStringLiteral(" vidas. Vlr.Unit.R$ ") + x.o.labelValorVida + u')';
        // The text goes into the employee column when grouping by exam, and into the exam column
        // otherwise.
        if (x.o.agrupamento == Agrupamento::Exame)
            l.NOME_EMP = texto;
        else
            l.DESC_EXAME = texto;
        ajustaLarguras(l);
        t.mdTemp.push_back(std::move(l));
    }
    // Lines with a blank client name are dropped, the per-life line included. The sums below are
    // taken from the exam tables, so this does not change them.
    std::erase_if(t.mdTemp, [](const LinhaFatura& l) { return l.NOME_CLIENTE.trimmed().isEmpty(); });
    t.V_TOT_EXAMES = 0;
    t.V_VLRTOT_EXAMES = Moeda();
    // Joining rows in consolida() keeps counts and values, so the sums are the same with or
    // without it. Services and the per-life fee are not part of them.
    for (const auto* tabela : { &t.mdTotaisClinicos, &t.mdTotaisCompl })
        for (const TotalExame& e : *tabela) {
            t.V_TOT_EXAMES += e.TOTAL;
            t.V_VLRTOT_EXAMES += e.VLR_TOTAL;
        }
}

} // namespace Faturamento::detail
