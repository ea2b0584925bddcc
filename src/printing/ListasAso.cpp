/*
 * Turns the exam and risk records of a print context into the rows and texts that an ASO prints.
 * Exams go through one pass that fills two parallel lists, one left in record order until a
 * separate sort and one sorted at once. Risks are first matched to a fixed group table and sorted;
 * the column split and the per-group summary then take that sorted list, and the summary depends
 * on its order. The functions share no changing state: the group table is constant, and options
 * travel as a value built beforehand from the parameters and the client.
 */
#include "printing/ListasAso.h"

#include "core/GeralTextos.h"

#include <algorithm>

namespace ImpressaoFicha {

const QVector<GrupoRisco>& gruposRisco()
{
    // Built once on first use, so the returned reference stays valid for later calls. The second
    // member is the sort key of the risk rows, while the last is the name used by
    // `descRiscoFicha`; the two names can differ, as in BIOLÓGICO and BIOLOGICO.
    static const QVector<GrupoRisco> g = {
        { QLatin1Char('F'), 1, QStringLiteral("FÍSICO"), QStringLiteral("FÍSICO") },
        { QLatin1Char('Q'), 2, QStringLiteral("QUÍMICO"), QStringLiteral("QUÍMICO") },
        { QLatin1Char('B'), 3, QStringLiteral("BIOLÓGICO"), QStringLiteral("BIOLOGICO") },
        { QLatin1Char('E'), 4, QStringLiteral("ERGONÔMICO"), QStringLiteral("ERGONOMICO") },
        { QLatin1Char('X'), 5, QStringLiteral("ACIDENTE"), QStringLiteral("ACIDENTE") },
        { QLatin1Char('R'), 6, QStringLiteral("PERICULOSO"), QString() },
        { QLatin1Char('S'), 7, QStringLiteral("PENOSO"), QString() },
        { QLatin1Char('T'), 8, QStringLiteral("ASSOC.FAT.RISCO"), QString() },
        { QLatin1Char('U'), 9, QStringLiteral("OUTROS FATORES DE RISCO"), QString() },
        { QLatin1Char('Z'), 10, QStringLiteral("AUSÊNCIA FAT.RISCO(S)"), QString() },
    };
    return g;
}

std::optional<GrupoRisco> grupoRisco(const QString& letra)
{
    // Guards `at(0)` below: an empty text or one longer than a letter belongs to no group.
    if (letra.size() != 1)
        return std::nullopt;
    for (const GrupoRisco& g : gruposRisco())
        if (g.letra == letra.at(0))
            return g;
    return std::nullopt;
}

QString descRiscoFicha(const QString& letra)
{
    const auto g = grupoRisco(letra);
    return g ? g->nomeFicha : QString();
}

OpcoesExames opcoesExames(const Contexto& ctx, bool variante32)
{
    OpcoesExames o;
    o.variante32 = variante32;
    const Linha& pg = ctx.parametrosGerais;
    // The global parameter decides who chooses: below 1 the installation's own setting applies to
    // every client, from 1 on the client's setting replaces it.
    o.mostrarTabela27 = inteiro(pg, QStringLiteral("MOSTRAR_EXAMES_TAB27_POR_CLI")) < 1
        ? inteiro(pg, QStringLiteral("ASO_MOSTRAR_EXAMES_TABELA27")) >= 1
        : inteiro(ctx.cliente, QStringLiteral("ASO_MOSTRAR_EXAMES_TABELA27")) >= 1;
    o.trocarDataResultSolic = inteiro(pg, QStringLiteral("TROCAR_DATA_RESULT_SOLIC")) > 0;
    o.mostrarEmDia = inteiro(pg, QStringLiteral("MOSTRAR_EMDIA_NOASO")) > 0;
    return o;
}

namespace {
QString dataCurta(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yy"));
}
} // namespace

ListasExames processaExamesAsoA4Padrao(
    const QVector<ExameFicha>& exames, const QVector<ExameEmDia>& emDia, const OpcoesExames& opcoes)
{
    ListasExames l;
    for (const ExameFicha& e : exames) {
        // Skipped before either list is filled, so the exam is missing from both.
        if (opcoes.variante32 && e.resultado == QLatin1String("D"))
            continue;
        LinhaExameAsoA4 a;
        LinhaExameA4 b;
        a.idExame = e.codigo;
        // An exam without a type still gets a row in both lists, with its code and date but empty
        // descriptions.
        if (e.temTipo) {
            a.descricao = e.descricao;
            b.descricao = e.descricao;
            a.codESocialTab27 = e.codigoTabela27;
            // Only exams that generate the eSocial event get the code prefix in the printed list.
            // One with code 0295 and name Audiometria prints as "0295-Audiometria"; with the event
            // switched off it stays "Audiometria".
            if (e.naoGerarEventoESocial < 1) {
                if (!opcoes.mostrarTabela27) {
                    a.descESocial = e.descricao;
                    b.descricao = e.codigoTabela27 + QLatin1Char('-') + e.descricao;
                } else {
                    a.descESocial = e.temTabela27 ? e.descricaoTabela27 : QString();
                    b.descricao = e.codigoTabela27 + QLatin1Char('-') + a.descESocial;
                }
            } else {
                a.descESocial = e.descricao;
            }
        }
        QString dataTexto;
        // With the option on, a missing result date falls back to the scheduled date, and the text
        // is empty if that is invalid too; `kDataEmBranco` is used only with the option off.
        if (opcoes.trocarDataResultSolic)
            dataTexto = dataCurta(e.dataResultado.isValid() ? e.dataResultado : e.dataMarcacao);
        else
            dataTexto = e.dataResultado.isValid() ? dataCurta(e.dataResultado) : kDataEmBranco;
        a.dataExame = dataTexto;
        b.data = dataTexto;
        l.examesAsoA4.push_back(a);
        l.examesA4.push_back(b);
    }
    std::stable_sort(l.examesA4.begin(), l.examesA4.end(),
        [](const LinhaExameA4& x, const LinhaExameA4& y) { return Geral::MenorTexto(x.descricao, y.descricao); });
    // Appended after the sort so that these rows stay at the end, in the order received, instead
    // of mixing with the record's exams.
    if (opcoes.mostrarEmDia)
        for (const ExameEmDia& e : emDia)
            l.examesA4.push_back({ e.descricao, dataCurta(e.dataSolicitacao) });
    return l;
}

// Reorders only `examesAsoA4`; `examesA4` keeps the order it got when it was built. Exams with
// equal descriptions keep their record order.
void ordenaExamesAsoA4(ListasExames& l, bool porDescricaoESocial)
{
    std::stable_sort(
        l.examesAsoA4.begin(), l.examesAsoA4.end(), [&](const LinhaExameAsoA4& a, const LinhaExameAsoA4& b) {
            return porDescricaoESocial ? Geral::MenorTexto(a.descESocial, b.descESocial)
                                       : Geral::MenorTexto(a.descricao, b.descricao);
        });
}

namespace {
bool antesNoGrupo(const LinhaRisco& a, const LinhaRisco& b)
{
    // Rows without an order come after every group.
    if (a.ordem.has_value() != b.ordem.has_value())
        return a.ordem.has_value();
    // Both orders are present or both absent here. Two absent ones compare equal and fall through
    // to the description, so the dereference only happens when both hold a value.
    if (a.ordem != b.ordem)
        return *a.ordem < *b.ordem;
    return a.descAgente < b.descAgente;
}
} // namespace

QVector<LinhaRisco> processaRiscosAsoA4(const QVector<RiscoFicha>& riscos)
{
    QVector<LinhaRisco> l;
    l.reserve(riscos.size());
    for (const RiscoFicha& r : riscos) {
        LinhaRisco x;
        x.idRisco = r.idRisco;
        x.codAgente = r.idAgente;
        x.codeSocial = r.codESocial;
        x.descAgente = r.descAgente;
        // A letter outside the groups leaves `ordem` unset and the group name empty, but the row
        // is kept.
        if (const auto g = grupoRisco(r.idRisco)) {
            x.ordem = g->ordem;
            x.descRisco = g->nome;
        }
        l.push_back(x);
    }
    std::stable_sort(l.begin(), l.end(), antesNoGrupo);
    return l;
}

ColunasRiscos divideEmColunas(const QVector<LinhaRisco>& riscos)
{
    ColunasRiscos c;
    // With 16 rows, indexes 0 to 13 fill the first column and 14 and 15 the second; with 14 or
    // fewer the second stays empty.
    for (int i = 0; i < riscos.size(); ++i)
        (i < kRiscosPrimeiraColuna ? c.coluna1 : c.coluna2).push_back(riscos.at(i));
    return c;
}

ExamesVariante processaExamesVariante(const QVector<ExameFicha>& exames, bool nomesTabela27)
{
    ExamesVariante v;
    const int n = exames.size();
    // From two exams on, the first column takes half plus one: 2 exams give 2 and 0, 4 give 3 and
    // 1, 5 give 3 and 2. A single exam goes to the first column.
    const int primeira = n < 2 ? n : n / 2 + 1;
    for (int i = 0; i < n; ++i) {
        const ExameFicha& e = exames.at(i);
        const QString nome = nomesTabela27 ? e.descricaoTabela27 : e.descricao;
        const QString linha = e.codigoTabela27 + QStringLiteral(" - ") + nome + QLatin1Char('\r');
        // An exam without a result date still adds a line holding just the space, which keeps the
        // date text level with the description text.
        const QString data = QLatin1Char(' ')
            + (e.dataResultado.isValid() ? e.dataResultado.toString(QStringLiteral("dd/MM/yyyy")) : QString())
            + QLatin1Char('\r');
        if (i < primeira) {
            v.desc1 += linha;
            v.data1 += data;
        } else {
            v.desc2 += linha;
            v.data2 += data;
        }
    }
    return v;
}

// Groups are found as runs of neighbouring rows with the same order, so the input must come sorted
// from `processaRiscosAsoA4`; otherwise one group would yield several rows. An empty list yields
// no rows.
QVector<ResumoRisco> processaRiscosVariante(const QVector<LinhaRisco>& grouped)
{
    QVector<ResumoRisco> r;
    int i = 0;
    while (i < grouped.size()) {
        const std::optional<int> ordem = grouped.at(i).ordem;
        QStringList agentes;
        int j = i;
        // Rows without an order compare equal to each other, so they form one run, reported with
        // order 0.
        while (j < grouped.size() && grouped.at(j).ordem == ordem)
            agentes << grouped.at(j++).descAgente;
        ResumoRisco s;
        s.ordem = ordem.value_or(0);
        // `j` is already one past the run, so `j - 1` is its last agent, the one whose description
        // sorts highest in the group.
        s.descricaoRisco
            = grouped.at(j - 1).codeSocial == QLatin1String("09.01.001") ? QString() : grouped.at(i).descRisco;
        s.descricaoAgente = agentes.join(QStringLiteral(", "));
        r.push_back(s);
        i = j;
    }
    return r;
}

} // namespace ImpressaoFicha
