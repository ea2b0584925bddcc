/*
 * Writes the conclusion part of the LTCAT: the long conclusion text of a function, the short
 * values for its table cells, the summary over several functions, and the risk lists. The answers
 * come from rows keyed by column name, where only the value 1 means yes. Respostas::daLinha feeds
 * texto, while Resumo::soma is called for each function before observacoesResumo and
 * fundamentoLegal read the collected flags. Insalubrity grades are coded 2, 3 and 4 for 10, 20 and
 * 40 percent throughout, so a new grade has to be added to each switch. riscos is the only part
 * that queries the database.
 */
#include "ltcat_ppp/ConclusaoLtcat.h"

#include "core/GeralTextos.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace ConclusaoLtcat {

namespace {

const QString kP = QStringLiteral("\r"); // one line break
// Must stay above the constants below that use it: globals in one source file are initialised from
// top to bottom.
const QString kPP = QStringLiteral("\r\r");

const QString kBase = QStringLiteral(
    "De acordo com a Norma Regulamentadora NR15 e seus anexos, da Portaria 3.214/78 e Lei 6.514/77, as atividades "
    "são consideradas insalubres quando o trabalhador estiver exposto a agentes físicos, químicos e biológicos "
    "existentes no ambiente de trabalho, ou que, em função de sua natureza, concentração ou intensidade e tempo de "
    "exposição, estejam acima dos limites estabelecidos pela NR 15 e, na ausência destes, por aqueles estabelecidos "
    "pela ACGIH (American Conference of Governmental Industrial Higyenists), ou aqueles que venham a ser "
    "estabelecidos em negociação coletiva de trabalho, respeitada a prevalência do maior rigor, para esses casos.");

// Continues a sentence that ends in a comma, so it starts without a subject. texto uses it both
// when nothing applies and when only the insalubrity right is missing.
const QString kNaoInsalubre = QStringLiteral("NÃO CARACTERIZANDO ")
    + QStringLiteral("por isso, a contrapartida ao adicional de INSALUBRIDADE. ") + kPP
    + QStringLiteral("NÃO TEM direito ao adicional de INSALUBRIDADE. ") + kPP;

const QString kSemAposentadoria = QStringLiteral("Baseados nos resultados constantes do item 4 do presente laudo, ")
    + QStringLiteral("NÃO POSSUI direito a APOSENTADORIA ESPECIAL, conforme Decreto 3.048 Anexo IV. ") + kPP;

// Null, missing, 0 and any number other than 1 all count as no.
bool sim(const QVariant& v)
{
    return v.toInt() == 1;
}

} // namespace

Respostas Respostas::daLinha(const QVariantMap& l)
{
    // A key missing from the map reads as 0 or as empty text, so an incomplete row gives "no"
    // answers instead of failing. The map must still hold the Annex IV text under ANEXO_IV.
    Respostas r;
    r.descricao = l.value(QStringLiteral("DESCRICAO")).toString();
    r.grauInsalubridade = l.value(QStringLiteral("GRAU_INSALUBRIDADE")).toInt();
    r.exposto = sim(l.value(QStringLiteral("CONCLUSAO_EXPOSTO")));
    r.direitoInsalubridade = sim(l.value(QStringLiteral("CONCLUSAO_DIREITO")));
    // The NR-16 answer is taken from LTCAT_PERTENCE_ANEXOIV, despite that column's name.
    r.nr16 = sim(l.value(QStringLiteral("LTCAT_PERTENCE_ANEXOIV")));
    r.periculosidade = sim(l.value(QStringLiteral("GRAU_PERICULOSIDADE")));
    r.aposentadoria = sim(l.value(QStringLiteral("GRAU_APOSENTADORIA_ESPECIAL")));
    r.anexoIV = l.value(QStringLiteral("ANEXO_IV")).toString();
    return r;
}

QString texto(const Respostas& r)
{
    const QString& d = r.descricao;
    // The short text needs all four answers to be no. nr16 is not among them, so it has no effect
    // when it is the only yes.
    if (!r.exposto && !r.direitoInsalubridade && !r.periculosidade && !r.aposentadoria)
        return kBase + kPP + QStringLiteral("Observamos que as atividades desenvolvidas pelo ") + d
            + QStringLiteral(":") + kPP
            + QStringLiteral("NÃO FICA EXPOSTA de forma contínua a riscos físicos, químicos ou biológicos, ")
            + kNaoInsalubre + QStringLiteral("Nos levantamentos e inspeções realizados no local de trabalho, ")
            + QStringLiteral("verificou-se, de acordo com os anexos da NR.16 que, a função de ") + d
            + QStringLiteral(", NÃO FICA EXPOSTA aos riscos ")
            + QStringLiteral("constantes do(s) anexo(s), NÃO CARACTERIZANDO os fatores que ")
            + QStringLiteral("justificam o adicional de PERICULOSIDADE na proporção de 30% sobre o ")
            + QStringLiteral("salário do colaborador. ") + kPP
            + QStringLiteral("NÃO TEM direito ao adicional de PERICULOSIDADE. ") + kPP + kSemAposentadoria;

    // The grade's words belong to this function alone.
    QString percentual, nivel;
    // Grade 3, for example, gives "médio" and "20" for the sentences below; outside 2 to 4 both
    // words stay empty.
    switch (r.grauInsalubridade) {
    case 2:
        percentual = QStringLiteral("10");
        nivel = QStringLiteral("mínimo");
        break;
    case 3:
        percentual = QStringLiteral("20");
        nivel = QStringLiteral("médio");
        break;
    case 4:
        percentual = QStringLiteral("40");
        nivel = QStringLiteral("máximo");
        break;
    default:
        break;
    }
    const QString n = r.nr16 ? QStringLiteral(" CONSTAM nas atividades perigosas da NR-16 ")
                             : QStringLiteral(" NÃO CONSTAM nas atividades perigosas da NR-16 ");

    // Any one of the four answers leads here, so the "FICA EXPOSTA" wording also appears for a
    // function that has, say, only the retirement right.
    QString t = kBase + QStringLiteral(" Observamos que as atividades desenvolvidas pelo ") + d + QStringLiteral(":")
        + kPP + QStringLiteral("FICA EXPOSTA de forma contínua aos riscos físicos, químicos ou biológicos, ");
    if (r.direitoInsalubridade)
        t += QStringLiteral("conforme resultados apresentados no item 4 do presente laudo, CARACTERIZANDO por isso, ")
            + QStringLiteral("a contrapartida ao adicional de INSALUBRIDADE em grau ") + nivel + QStringLiteral(".")
            + kPP + QStringLiteral("TEM direito ao adicional de INSALUBRIDADE de ") + percentual + QStringLiteral("%.")
            + kPP;
    else
        t += kNaoInsalubre;

    // The periculosidade answer picks the introductory wording; in both branches it is nr16 that
    // decides between "TEM direito" and "NÃO TEM direito".
    if (r.periculosidade) {
        t += QStringLiteral(
                 "FICA EXPOSTA aos riscos constantes do(s) anexos (Anexo, Anexo I, Anexo II, Anexo III, Anexo IV, ")
            + QStringLiteral("Anexo V), ") + n;
        if (r.nr16)
            t += QStringLiteral("CARACTERIZANDO os fatores que justificam o adicional de PERICULOSIDADE na proporção "
                                "de 30% ")
                + QStringLiteral("sobre o salário base do colaborador. ") + kPP
                + QStringLiteral("TEM direito ao adicional de PERICULOSIDADE de 30% . ") + kPP;
        else
            t += QStringLiteral("NÃO CARACTERIZANDO os fatores que justificam o adicional de PERICULOSIDADE na "
                                "proporção de 30% ")
                + QStringLiteral("sobre o salário base do colaborador. ") + kPP
                + QStringLiteral("NÃO TEM direito ao adicional de PERICULOSIDADE de 30% . ") + kPP;
    } else {
        // Same closing as above but introduced by the inspection sentence, which names the
        // function a second time.
        t += QStringLiteral("Nos levantamentos e inspeções realizados no local de trabalho, ")
            + QStringLiteral("verificou-se, de acordo com os anexos da NR.16 que, a função de ") + d
            + QStringLiteral(", ") + n;
        if (r.nr16)
            t += QStringLiteral("FICA EXPOSTA aos riscos constantes do(s) anexo(s), ")
                + QStringLiteral("CARACTERIZANDO os fatores que justificam o adicional de PERICULOSIDADE na ")
                + QStringLiteral("proporção de 30% sobre o salário do colaborador. ") + kPP
                + QStringLiteral("TEM direito ao adicional de PERICULOSIDADE. ") + kPP;
        else
            t += QStringLiteral("NÃO FICA EXPOSTA aos riscos constantes do(s) anexo(s), ")
                + QStringLiteral("NÃO CARACTERIZANDO os fatores que ")
                + QStringLiteral(
                    "justificam o adicional de PERICULOSIDADE na proporção de 30% sobre o salário do colaborador. ")
                + kPP + QStringLiteral("NÃO TEM direito ao adicional de PERICULOSIDADE. ") + kPP;
    }

    // The Annex IV text closes the conclusion exactly as stored, with no line break added after
    // it.
    if (r.aposentadoria)
        t += QStringLiteral("TEM direito a APOSENTADORIA ESPECIAL, conforme Decreto 3.048 Anexo IV, ")
            + QStringLiteral("em seu(s) item(s) abaixo e respectivos anos de exposição:") + kPP + r.anexoIV;
    else
        t += kSemAposentadoria;
    return t;
}

// The percentage for the grade code: 3 gives 20, and 1 or less gives 0. A code above 4 gives a
// null variant, which keeps an unknown grade apart from a grade of zero.
QVariant insalubridade(int g)
{
    switch (g) {
    case 2:
        return 10;
    case 3:
        return 20;
    case 4:
        return 40;
    default:
        return g <= 1 ? QVariant(0) : QVariant();
    }
}

// Follows the same codes as insalubridade: 3 gives "MÉDIO", 0 gives "0" and 5 gives a null string.
// The two must change together.
QString grau(int g)
{
    switch (g) {
    case 2:
        return QStringLiteral("MÍNIMO");
    case 3:
        return QStringLiteral("MÉDIO");
    case 4:
        return QStringLiteral("MÁXIMO");
    default:
        return g <= 1 ? QStringLiteral("0") : QString();
    }
}

// Takes the raw answer, not a percentage; only 1 gives the 30 percent.
int periculosidade(int resposta)
{
    return resposta == 1 ? 30 : 0;
}

QString aposentadoria(int resposta, int anos)
{
    // The years matter only for a yes; an answer of 1 with 25 gives "POSSUI (com 25 anos de
    // trabalho)".
    if (resposta != 1)
        return QStringLiteral("porém NÃO POSSUI");
    return QStringLiteral("POSSUI (com %1 anos de trabalho)").arg(anos);
}

// Adds one function row to the summary. Flags are only ever switched on, so the order of the rows
// does not matter, but each report must start from a fresh Resumo.
void Resumo::soma(const QVariantMap& l)
{
    switch (l.value(QStringLiteral("GRAU_INSALUBRIDADE")).toInt()) {
    case 2:
        insalubridade10 = true;
        break;
    case 3:
        insalubridade20 = true;
        break;
    case 4:
        insalubridade40 = true;
        break;
    default:
        break;
    }
    // Inside this method the name means the member flag, which hides the free function
    // periculosidade above; the same holds for aposentadoria on the next line.
    periculosidade = periculosidade || sim(l.value(QStringLiteral("GRAU_PERICULOSIDADE")));
    aposentadoria = aposentadoria || sim(l.value(QStringLiteral("GRAU_APOSENTADORIA_ESPECIAL")));
}

QString observacoesResumo(const Resumo& r)
{
    const QString salarioMinimo = QStringLiteral("     Percentual a ser aplicado sobre o salário mínimo vigente: ");
    QString t;
    if (r.insalubridade10 || r.insalubridade20 || r.insalubridade40) {
        t = QStringLiteral("<INSALUBRIDADE>") + kP;
        // The 10% line relies on the break after the heading, whereas the 20% and 40% lines each
        // bring their own break in front.
        if (r.insalubridade10)
            t += salarioMinimo + QStringLiteral("10%.");
        if (r.insalubridade20)
            t += kP + salarioMinimo + QStringLiteral("20%.");
        if (r.insalubridade40)
            t += kP + salarioMinimo + QStringLiteral("40%.");
    }
    // Starts a section in t: the first one opens the text directly, a later one is set off by a
    // blank line. It therefore has to run before the section's own text is added.
    const auto secao = [&t](const QString& titulo) { t += t.isEmpty() ? titulo + kP : kPP + titulo + kP; };
    if (r.periculosidade) {
        secao(QStringLiteral("<PERICULOSIDADE>"));
        t += QStringLiteral("     Percentual a ser aplicado sobre o salário base do funcionário: 30%.");
    }
    if (r.aposentadoria) {
        secao(QStringLiteral("<APOSENTADORIA ESPECIAL>"));
        t += QStringLiteral("     (*) Funções com direito a aposentadoria especial");
    }
    return t;
}

QString fundamentoLegal(const Resumo& r)
{
    // One entry per right found, in a fixed order and separated by blank lines. With only
    // periculosidade set the result is that single entry; the absence sentences appear only when
    // no flag is set.
    QStringList l;
    if (r.insalubridade10)
        l << QStringLiteral("- Insalubridade de grau mínimo, percentual de 10% sobre o salário mínimo, conforme NR-15, "
                            "da Portaria nº 3.214/78.");
    if (r.insalubridade20)
        l << QStringLiteral("- Insalubridade de grau médio, percentual de 20% sobre o salário mínimo, conforme NR-15, "
                            "da Portaria nº 3.214/78.");
    if (r.insalubridade40)
        l << QStringLiteral("- Insalubridade de grau máximo, percentual de 40% sobre o salário mínimo, conforme NR-15, "
                            "da Portaria nº 3.214/78.");
    if (r.periculosidade)
        l << QStringLiteral("- Periculosidade, percentual de 30% sobre o salário base, conforme Anexo da NR-15 da "
                            "Portaria 3.214/78, acrescentado pela Portaria nº 3.393/87.");
    if (r.aposentadoria)
        l << QStringLiteral("- Aposentadoria Especial conforme Decreto nº 3.048/99.");
    if (l.isEmpty())
        return QStringLiteral("AUSÊNCIA DE INSALUBRIDADE (Ver Portaria nº 3.214/78).") + kP
            + QStringLiteral("AUSÊNCIA DE PERICULOSIDADE (Ver Portaria nº 3.214/78 e Portaria nº 3.393/87).") + kP
            + QStringLiteral("AUSÊNCIA DE APOSENTADORIA ESPECIAL (Ver Decreto nº 3.048/99).");
    return l.join(kPP);
}

QString metodologia(int opcao, const QString& descricao)
{
    QString palavra;
    // opcao is a set of bits, 1 for qualitative and 2 for quantitative, so the test for both has
    // to come first. Other bits are ignored: 5 reads as qualitative.
    if ((opcao & 3) == 3)
        palavra = QStringLiteral("QUALITATIVA E QUANTITATIVA");
    else if (opcao & 2)
        palavra = QStringLiteral("QUANTITATIVA");
    else if (opcao & 1)
        palavra = QStringLiteral("QUALITATIVA");
    // With neither bit set the description is dropped too and the result is empty.
    if (palavra.isEmpty())
        return {};
    return QStringLiteral("Avaliação ") + palavra + QStringLiteral(" realizada no local de trabalho.") + kP + descricao;
}

RiscosFuncao riscos(zk::data::Connection& c, int idEmpresa, const Ltcat::ChaveFuncao& k)
{
    // The left join keeps a risk whose agent is not registered, with an empty description.
    // RDB$DB_KEY is Firebird's record position, which here sets the order of rows within a group.
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT R.ID_RISCO, R.ID_AGENTE, R.TIPO_FREQ_CONTINUO, R.TIPO_FREQ_INTERM, "
                       "R.TIPO_FREQ_EVENTUAL, R.INSALUBRIDADE, R.PERICULOSIDADE, R.APOSENTADORIA, A.DESCRICAO "
                       "FROM LTCAT_RISCOS R LEFT JOIN AGENTE A ON A.ID_EMPRESA = :E AND A.ID_AGENTE = R.ID_AGENTE "
                       "WHERE R.ID_LTCAT = :L AND R.ID_SETOR = :S AND R.ID_FUNCAO = :F ORDER BY R.RDB$DB_KEY"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("L"), k.idLtcat }, { QStringLiteral("S"), k.idSetor },
            { QStringLiteral("F"), k.idFuncao } });
    // One printed risk group: the ID_RISCO letters that belong to it, its name and its place.
    // Accidents accept either X or A.
    struct Passo {
        QString letras;
        QString nome;
        int ordem;
    };
    static const QList<Passo> passos { { QStringLiteral("F"), QStringLiteral("FÍSICO"), 1 },
        { QStringLiteral("Q"), QStringLiteral("QUÍMICO"), 2 }, { QStringLiteral("B"), QStringLiteral("BIOLÓGICO"), 3 },
        { QStringLiteral("XA"), QStringLiteral("ACIDENTE"), 5 } };
    RiscosFuncao r;
    QStringList acidentes; // lower-case descriptions of the accident rows
    // The groups are the outer loop, so rows are collected group by group whatever order the query
    // gave.
    for (const Passo& p : passos) {
        for (const auto& l : linhas) {
            const QString letra = l.value(0).toString().trimmed();
            // The length test matters because contains is true for an empty string: without it a
            // row with no letter would land in all four groups, and "XA" would pass as an
            // accident.
            if (letra.size() != 1 || !p.letras.contains(letra))
                continue;
            const QString descricao = l.value(8).toString();
            // Adds one conclusion row for the current risk. A single risk can add up to three, one
            // per heading, and its frequency flags here need exactly 1.
            const auto conclui = [&](const char* titulo, const char* tipo) {
                r.conclusao.append({ letra, l.value(1).toInt(), p.nome, descricao, QString::fromUtf8(titulo),
                    QString::fromLatin1(tipo), l.value(2).toInt() == 1, l.value(3).toInt() == 1,
                    l.value(4).toInt() == 1 });
            };
            // Everything but accidents; an accident row can only appear under heading 9.2.
            const bool fqb = p.ordem != 5;
            if (l.value(5).toInt() == 1 && fqb)
                conclui("9.1 - Riscos geradores de Insalubridade", "Insalubridade");
            if (l.value(6).toInt() == 1)
                conclui("9.2 - Riscos geradores de Periculosidade", "Periculosidade");
            if (l.value(7).toInt() == 1 && fqb)
                conclui("9.3 - Riscos geradores de Aposentadoria", "Aposentadoria");
            const QString minusculas = descricao.toLower();
            if (!fqb) {
                // Two accident agents named alike print once.
                if (acidentes.contains(minusculas))
                    continue;
                acidentes << minusculas;
            }
            // Here any positive frequency value sets the flag, a looser test than the one used for
            // the conclusion rows.
            r.riscos.append({ p.nome, minusculas, p.ordem, l.value(2).toInt() > 0, l.value(3).toInt() > 0,
                l.value(4).toInt() > 0 });
        }
    }
    // Each of the four groups ends up with at least one row: a group without risks gets an absence
    // row, recognisable by its order of 0.
    for (const Passo& p : passos)
        if (std::none_of(r.riscos.cbegin(), r.riscos.cend(), [&](const LinhaRisco& x) { return x.risco == p.nome; }))
            r.riscos.append({ p.nome, QStringLiteral("A-U-S-Ê-N-C-I-A"), 0 });
    // An absence row stands where its group would.
    const auto ordem = [](const LinhaRisco& x) {
        // The stored 0 is left in the row and only replaced for sorting, by looking up the group's
        // name. If only chemical risks exist, the result is physical absence, the chemical rows,
        // biological absence, accident absence.
        if (x.ordem)
            return x.ordem;
        for (const Passo& p : passos)
            if (p.nome == x.risco)
                return p.ordem;
        return 0;
    };
    // Rows of one group compare equal, so the stable sort keeps them in query order.
    std::stable_sort(r.riscos.begin(), r.riscos.end(), [&](const LinhaRisco& a, const LinhaRisco& b) {
        return ordem(a) != ordem(b) ? ordem(a) < ordem(b) : Geral::MenorTexto(a.risco, b.risco);
    });
    // The headings start with 9.1, 9.2 and 9.3, so comparing them groups the rows by heading. Each
    // heading goes with one tipo, so rows under it stay in the order they were collected:
    // physical, chemical, biological, accident.
    std::stable_sort(r.conclusao.begin(), r.conclusao.end(), [](const LinhaConclusao& a, const LinhaConclusao& b) {
        if (const int c = Geral::ComparaTexto(a.descricaoConclusao, b.descricaoConclusao); c != 0)
            return c < 0;
        return a.tipo < b.tipo;
    });
    return r;
}

// temLinhas says whether there is equipment to list; without any, the heading itself states the
// absence. tituloEpc does the same for section 6.
QString tituloEpi(bool temLinhas)
{
    return temLinhas ? QStringLiteral("5 - EPI(s) - EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL")
                     : QStringLiteral("5 - EPI(s) => A-U-S-Ê-N-C-I-A  D-E  E-P-I");
}

QString tituloEpc(bool temLinhas)
{
    return temLinhas ? QStringLiteral("6 - EPC(s) - EQUIPAMENTOS DE PROTEÇÃO COLETIVA")
                     : QStringLiteral("6 - EPC(s) => A-U-S-Ê-N-C-I-A  D-E  E-P-C");
}

} // namespace ConclusaoLtcat
