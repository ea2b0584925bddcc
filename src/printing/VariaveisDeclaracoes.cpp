/*
 * Adds the rules of the declarations and certificates to a table of report variables handed in by
 * the caller. The rules work from the context, the installation variants and, when the context has
 * no print time, the clock. leParceiraHomologacao is the step that queries the database, and it
 * has to run before Clinica_Homologacao is answered, because that rule reads the partner row it
 * leaves in the context. Rules with several sources try them in a fixed order and stop at the
 * first that applies.
 */
#include "printing/VariaveisDeclaracoes.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/Variantes.h"
#include "medical_record/EditorFicha.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace ImpressaoFicha {

namespace {

using Resposta = std::optional<QVariant>;

// The result is always engaged, so empty text is still an answer; a rule that wants the name left
// unanswered returns nullopt itself.
Resposta txt(const QString& s)
{
    return QVariant(s);
}

QString col(const Linha& l, const char* coluna)
{
    return texto(l, QString::fromLatin1(coluna));
}

// The column as stored, blanks kept.
QString bruto(const Linha& l, const char* coluna)
{
    const QVariant v = l.value(QString::fromLatin1(coluna));
    return v.isNull() ? QString() : v.toString();
}

// Only the exact mark "S" makes a foreigner; an empty column means the Brazilian documents are
// used.
bool estrangeiro(const Contexto& c)
{
    return col(c.empregado, "ESTRANGEIRO") == QLatin1String("S");
}

// The editor's CPF caption: the masked CPF of an 11-digit number, else empty.
QString legendaCPF(const Contexto& c)
{
    return EditorFicha::textoCPF(col(c.empregado, "CPF")).value_or(QString());
}

QDateTime agora(const Contexto& c)
{
    // With impressoEm set, the dates in words stay on one day even if printing runs past midnight;
    // otherwise the clock is read at each call.
    return c.impressoEm.isValid() ? c.impressoEm : QDateTime::currentDateTime();
}

QString rgComOrgao(const Contexto& c)
{
    return Geral::JuntaPartes(col(c.empregado, "RG"),
        { { QStringLiteral("/"), col(c.empregado, "RG_ORGAO_EXPEDIDOR") },
            { QStringLiteral("-"), bruto(c.empregado, "RG_ESTADO") } });
}

// The first document present wins: CPF, then RG, then CTPS. A foreigner gets the foreign document
// even when it is empty, with no fall back to the others. A CPF that yields no masked caption
// counts as absent. Work card 12345, series 678, state SP gives "CTPS nº 12345 S-678 SP".
Resposta documentoPNE(const Contexto& c)
{
    const Linha& e = c.empregado;
    if (estrangeiro(c))
        return txt(col(e, "ESTRANGEIRO_DOC"));
    if (!legendaCPF(c).isEmpty())
        return txt(QStringLiteral("CPF nº ") + legendaCPF(c));
    if (!col(e, "RG").isEmpty())
        return txt(QStringLiteral("RG nº ") + rgComOrgao(c));
    if (!col(e, "CTPS").isEmpty())
        return txt(QStringLiteral("CTPS nº ") + bruto(e, "CTPS") + QStringLiteral(" S-") + col(e, "CTPS_SERIE")
            + QLatin1Char(' ') + col(e, "CTPS_ESTADO"));
    return std::nullopt;
}

// Same order of choice as documentoPNE, but the wording carries the article and the parts are
// joined differently: the RG has no state, and the same work card reads "da CTPS nº 12345
// S-678-SP". Changing one of the two rules does not change the other.
Resposta documentoComparecimento(const Contexto& c)
{
    const Linha& e = c.empregado;
    if (estrangeiro(c))
        return txt(col(e, "ESTRANGEIRO_DOC"));
    if (!legendaCPF(c).isEmpty())
        return txt(QStringLiteral("do CPF nº ") + legendaCPF(c));
    if (!col(e, "RG").isEmpty())
        return txt(QStringLiteral("do RG nº ") + col(e, "RG") + QLatin1Char(' ') + bruto(e, "RG_ORGAO_EXPEDIDOR"));
    if (!col(e, "CTPS").isEmpty())
        return txt(QStringLiteral("da CTPS nº ") + bruto(e, "CTPS") + QStringLiteral(" S-") + bruto(e, "CTPS_SERIE")
            + QLatin1Char('-') + bruto(e, "CTPS_ESTADO"));
    return std::nullopt;
}

// The walk-in client is recognised by name, not by id: the client's name must equal the one in the
// parameters, letter case included. Two empty names also match.
bool avulso(const Contexto& c)
{
    return col(c.cliente, "RAZAO_SOCIAL") == col(c.parametrosGerais, "NOME_CLIENTE_SEM_CONTRATO");
}

// A contracted client prints its own name. For a walk-in, AVULSO_CADASTRADO below 1 takes the name
// typed on the employee row, and 1 or more takes it from the walk-in client's row.
Resposta nomeClienteAtestado(const Contexto& c)
{
    if (!avulso(c))
        return txt(col(c.cliente, "RAZAO_SOCIAL"));
    if (inteiro(c.parametrosGerais, QStringLiteral("AVULSO_CADASTRADO")) < 1)
        return txt(col(c.empregado, "NOME_CLIENTE"));
    return txt(col(c.clienteAvulso, "RAZAO_SOCIAL"));
}

// The clinic's default city and state, with today's date in words.
QString cidadeEstadoHoje(const Contexto& c, bool titulo)
{
    const QString estado = col(c.parametros, "ESTADO_PADRAO");
    // `titulo` changes the case of city and state only; the date in words is the same in both
    // forms.
    const QString cidade = titulo ? Geral::PrimeiraLetraMaiuscula(c.cidadePadrao) : c.cidadePadrao;
    return cidade + QLatin1Char('-') + (titulo ? Geral::PrimeiraLetraMaiuscula(estado) : estado) + QStringLiteral(",  ")
        + Geral::DataExtenso(agora(c).date());
}

QString cidRegistro(const Contexto& c)
{
    // The order of c.cids matters, as only its first entry is printed. The empty test must stay,
    // since first() needs a non-empty list.
    return c.cids.isEmpty() ? QString() : c.cids.first().codigo;
}

} // namespace

void leParceiraHomologacao(zk::data::Connection& conexao, Contexto& ctx)
{
    // Cleared before any early return, so a context used again after the partner changed or was
    // removed does not keep the former name.
    ctx.parceiraHomologacao.clear();
    if (!ctx.editor.homologacaoParceria || ctx.editor.idParceiraHomologacao <= 0)
        return;
    const auto rs = zk::data::Sql::rows(conexao,
        QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE_PARCEIRA WHERE ID_CLIENTE = :P"),
        { { QStringLiteral("P"), ctx.editor.idParceiraHomologacao } });
    // When no row is found the partner row stays empty, and Clinica_Homologacao still reads that
    // row instead of going back to the clinic's name.
    if (!rs.empty())
        ctx.parceiraHomologacao.insert(QStringLiteral("RAZAO_SOCIAL"), rs.front().value(0).toString().trimmed());
}

std::optional<QString> itemDeficiencia(const Linha& laudo)
{
    static const char* itens[] = { "ItemA", "ItemB", "ItemC", "ItemD", "ItemE" };
    // The first item with a positive number decides and later ones are ignored. ItemA 0 and ItemC
    // 7 stop at i = 2, where 'A' + 2 is the letter C, and give "C07"; ItemB 3 gives just "B".
    for (int i = 0; i < 5; ++i) {
        const int n = inteiro(laudo, QString::fromLatin1(itens[i]));
        if (n <= 0)
            continue;
        const QChar letra = QLatin1Char(static_cast<char>('A' + i));
        // Items B and E print no number.
        if (i == 1 || i == 4)
            return QString(letra);
        // Two digits is a minimum width: 7 becomes "07", 12 stays "12" and 123 is not cut.
        return letra + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    return std::nullopt;
}

// Call this after the rules that should prevail are in `m`, because whatever is there first is
// kept.
void acrescentaVariaveisDeclaracoes(QHash<QString, RegraVariavel>& m)
{
    // A name the table answers already keeps its rule.
    const auto add = [&m](const char* nome, RegraVariavel r) {
        // QHash::insert would overwrite an existing rule, hence the test before it.
        if (!m.contains(QString::fromLatin1(nome)))
            m.insert(QString::fromLatin1(nome), std::move(r));
    };
    // City and state are joined by a hyphen whether or not both are filled, as in "Campinas-SP"; a
    // foreigner's birthplace is printed as a single text.
    add("Natural", [](const Contexto& c) {
        if (estrangeiro(c))
            return txt(col(c.empregado, "ESTRANGEIRO_NATURAL"));
        return txt(c.cidadeNatural.trimmed() + QLatin1Char('-') + col(c.empregado, "NATURAL_ESTADO"));
    });
    add("Cidade_Extenso", [](const Contexto& c) { return txt(col(c.ficha, "LOCAL").toUpper()); });
    add("TituloAvaliacaoPsico", [](const Contexto& c) {
        return txt(Variantes::instalacao().ativa(V::V10, inteiro(c.ficha, QStringLiteral("ID_CLIENTE")))
                ? QStringLiteral("QUESTIONÁRIO SRQ 20 - AVALIAÇÃO PSICOSSOCIAL")
                : QStringLiteral("AVALIAÇÃO PSICOSSOCIAL"));
    });
    add("Fisicas_Esportivas",
        [](const Contexto&) { return txt(QStringLiteral("Para exercer atividades laborais e ou esportivas.")); });
    add("CPFHomologacao", [](const Contexto& c) { return txt(Geral::formataCPF(col(c.empregado, "CPF"))); });
    add("RgAtestado", [](const Contexto& c) {
        return estrangeiro(c) ? txt(col(c.empregado, "ESTRANGEIRO_DOC")) : txt(rgComOrgao(c));
    });
    // The conclusion date comes first, then the exam date. With neither, the answer is a null
    // value and not nullopt, so the name counts as answered and prints nothing. A date goes out as
    // a date, not as formatted text.
    add("DataAtest", [](const Contexto& c) {
        const QDate conclusao = data(c.ficha, QStringLiteral("DATA_CONCLUSAO"));
        const QDate d = conclusao.isValid() ? conclusao : data(c.ficha, QStringLiteral("DATA_EXAME"));
        return d.isValid() ? Resposta(QVariant(d)) : Resposta(QVariant());
    });
    add("Nome_Cli_Atestado", nomeClienteAtestado);
    add("Clinica_Homologacao", [](const Contexto& c) -> Resposta {
        // Homologated by a partner firm: its name, none without a partner;
        // else the licensed clinic's.
        if (!c.editor.homologacaoParceria)
            return txt(col(c.clinica, "RAZAO_SOCIAL"));
        if (c.editor.idParceiraHomologacao <= 0)
            return std::nullopt;
        return txt(col(c.parceiraHomologacao, "RAZAO_SOCIAL"));
    });
    add("OBS_ATESTAO_APTIDAO", [](const Contexto& c) { return txt(bruto(c.ficha, "OBSERVACOES")); });
    add("CID_ATESTADO_APTIDAO",
        [](const Contexto& c) { return txt(c.cids.isEmpty() ? QString() : c.cids.first().descricao); });
    add("CODIGO_CID_ATESTADO", [](const Contexto& c) { return txt(cidRegistro(c)); });
    add("DATA_EXTENSO_ATESTADO", [](const Contexto& c) { return txt(cidadeEstadoHoje(c, true)); });
    add("DATA_EXTENSO_DEFICIENCIA", [](const Contexto& c) { return txt(cidadeEstadoHoje(c, false)); });
    add("DEFICIENCIA", [](const Contexto& c) -> Resposta {
        const auto item = itemDeficiencia(c.laudoDeficiencia);
        return item ? txt(*item) : std::nullopt;
    });
    add("CID10_DEFICIENCIA", [](const Contexto& c) { return txt(col(c.laudoDeficiencia, "IdCid")); });
    add("OBS_DEFICIENCIA", [](const Contexto& c) { return txt(bruto(c.laudoDeficiencia, "Obs")); });
    add("Documento_PNE", documentoPNE);
    add("Documento_Comparecimento", documentoComparecimento);
}

} // namespace ImpressaoFicha
