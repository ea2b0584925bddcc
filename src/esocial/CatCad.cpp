/*
 * Checks, converts, loads and saves one work accident record (CAT), held between the steps as a
 * map from column name to value. `valida` works on the operator's form of the map and stops at the
 * first refusal, blanking or filling dependent columns as it goes; `valoresGravados` then turns
 * that form into the stored one, and `grava` writes it in a transaction. `grava` does not call
 * `valida`, so the caller has to run the checks first. For an alteration the caller also takes
 * `carregadaParaConferencia` when the record is opened and hands it back to `grava`, which
 * compares it with the row before writing. `carrega` makes the opposite conversion, from the row
 * to the operator's form, and `descricao`, `aba` and `tabela15Permitida` answer questions about
 * single fields.
 */
#include "esocial/CatCad.h"

#include "core/Geral2.h"
#include "core/GeralTextos.h"
#include "core/RegistryPesquisa.h"
#include "esocial/EventosESocial.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "registry/employees/EventosEmpregado.h"

#include <QHash>

namespace Sql = zk::data::Sql;
namespace Ev = EventosEmpregado;

namespace CatCad {

namespace {

const QString kTabela14 = QStringLiteral("ES_TAB_AGENTE_CAUSA_ACID_TRAB");
// Serves two fields: the generating situation is looked up here, and so are causing agents whose
// code begins with 2.
const QString kTabela15 = QStringLiteral("ES_TAB_AGENTE_CAUSA_SIT_GER_DOE");
// First accident date, itself included, for which `valida` demands ULTDIATRAB; for earlier
// accidents it blanks the column.
const QDate kUltimoDiaObrigatorio(2023, 1, 16);
// First accident date, itself included, for which the accident type decides the agent table.
// `falhaAgente` and `tabela15Permitida` both compare with it.
const QDate kAgenteSoTabela14(2024, 1, 22);

// A missing column, a null and plain spaces all come back as empty text, so the checks need a
// single test for "not filled".
QString txt(const QVariantMap& m, const QString& coluna)
{
    return m.value(coluna).toString().trimmed();
}

// Gives an invalid QDate for a missing or null column and for a value Qt cannot convert; callers
// test `isValid()` instead of looking at the variant.
QDate data(const QVariantMap& m, const QString& coluna)
{
    const QVariant v = m.value(coluna);
    return v.isValid() && !v.isNull() ? v.toDate() : QDate();
}

QString br(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Ends a check by throwing, with the column as the field to focus. Being `[[noreturn]]`, it lets
// the code after a refusal rely on the condition just tested.
[[noreturn]] void recusa(const QString& mensagem, const QString& coluna)
{
    throw zk::ValidationError(mensagem, coluna);
}

// The value is a QVariant so that the caller picks its type: text for the code tables, an integer
// for the country table.
bool existe(Connection& c, const QString& tabela, const QString& coluna, const QVariant& valor)
{
    return RegistryPesquisa::existe(c, tabela, coluna, valor);
}

// A country code as the table keeps it (an integer); invalid for any other text.
QVariant codigoPais(const QString& codigo)
{
    bool ok = false;
    // The conversion drops leading zeros ("013" becomes 13) and fails on blank text or letters,
    // which leaves the variant invalid.
    const int n = codigo.toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

bool paisExiste(Connection& c, const QString& codigo)
{
    // A code that is not a number is answered without a query, so no text reaches the integer
    // column.
    const QVariant n = codigoPais(codigo);
    return n.isValid() && existe(c, QStringLiteral("ES_TAB_PAISES"), QStringLiteral("COD_PAIS_IBGE"), n);
}

// "HH:MM" -> "HHMM"; "0000" for a blank time.
QString quatroDigitos(const QString& hora)
{
    const QString d = Geral::soNumeros(hora);
    // Padding on the left restores a missing leading zero: "8:05" gives "805", then "0805". The
    // cut to four drops seconds: "08:05:30" gives "0805".
    return d.isEmpty() ? QStringLiteral("0000") : d.rightJustified(4, QLatin1Char('0')).left(4);
}

// "HHMM" -> "HH:MM".
QString horaMinuto(const QString& hhmm)
{
    // A blank stored time becomes "0000" and is therefore shown as "00:00", a value that passes
    // the hour checks of `valida`.
    const QString d = Geral::soNumeros(hhmm).rightJustified(4, QLatin1Char('0')).left(4);
    return d.left(2) + QLatin1Char(':') + d.mid(2, 2);
}

void limpa(QVariantMap& cat, const QString& coluna)
{
    // Keeps the key with an empty variant, which `valoresGravados` carries on as a null, so saving
    // erases what the row held before.
    cat.insert(coluna, QVariant());
}

// The agent rule for the accident date and type; empty when it passes.
QString falhaAgente(Connection& c, const QString& codigo, const QDate& dataAcidente, const QString& tipo)
{
    // Returns the message instead of throwing, so that `valida` adds the field to focus. Both
    // texts are static and built once.
    static const QString kSo14
        = QStringLiteral("O Agente causador deve estar cadastrado na TABELA 14 e não foi encontrado !!!");
    static const QString kQualquer = QStringLiteral(
        "O Agente causador deve estar cadastrado na TABELA 14 ou na TABELA 15. Não foi encontrado em nenhuma das "
        "tabelas !!!");
    // An empty code yields a null QChar, which matches neither digit and so ends in a refusal
    // instead of reading past the text.
    const QChar primeiro = codigo.isEmpty() ? QChar() : codigo.at(0);
    const auto em = [&](const QString& tabela) { return existe(c, tabela, QStringLiteral("CODIGO"), codigo); };
    // Accident types 1 and 3 from the limit date on accept just table 14, and the code must also
    // begin with 3. On 2024-01-22 with type 1, a code beginning with 2 is refused even if table 15
    // has it.
    if (dataAcidente >= kAgenteSoTabela14 && (tipo == u"1" || tipo == u"3"))
        return primeiro == u'3' && em(kTabela14) ? QString() : kSo14;
    // For type 2 the first digit names the single table searched: 2 for table 15, 3 for table 14.
    // A code present in the other table does not pass.
    if (dataAcidente >= kAgenteSoTabela14 && tipo == u"2") {
        if (primeiro == u'2')
            return em(kTabela15) ? QString() : kQualquer;
        if (primeiro == u'3')
            return em(kTabela14) ? QString() : kQualquer;
        return kQualquer;
    }
    // Reached by accidents before the limit date and by other types after it. The first digit must
    // still be 2 or 3, but here it does not choose the table: being in either one is enough.
    if (primeiro == u'2' || primeiro == u'3')
        return em(kTabela14) || em(kTabela15) ? QString() : kQualquer;
    return kQualquer;
}

} // namespace

// One list drives several steps: `carrega` copies these columns, `valoresGravados` writes them and
// `colunasConferidas` compares them. A column added here joins all three at once. PRAZO stays out
// because it is computed at the save.
const QStringList& colunasEditadas()
{
    static const QStringList c = { QStringLiteral("DTACID"), QStringLiteral("TPACID"), QStringLiteral("HRACID"),
        QStringLiteral("HRSTRABANTESACID"), QStringLiteral("TPCAT"), QStringLiteral("INDCATOBITO"),
        QStringLiteral("DTOBITO"), QStringLiteral("INDCOMUNPOLICIA"), QStringLiteral("CODSITGERADORA"),
        QStringLiteral("INICIATCAT"), QStringLiteral("OBSERVACAO"), QStringLiteral("ULTDIATRAB"),
        QStringLiteral("HOUVEAFAST"), QStringLiteral("TPLOCAL"), QStringLiteral("DSCLOCAL"), QStringLiteral("TPLOGRAD"),
        QStringLiteral("DSCLOGRAD"), QStringLiteral("NRLOGRAD"), QStringLiteral("COMPLEMENTO"),
        QStringLiteral("BAIRRO"), QStringLiteral("CEP"), QStringLiteral("UF"), QStringLiteral("CODMUNIC"),
        QStringLiteral("PAIS"), QStringLiteral("CODPOSTAL"), QStringLiteral("TPINSC"), QStringLiteral("NRINSC"),
        QStringLiteral("CODPARTEATING"), QStringLiteral("LATERALIDADE"), QStringLiteral("CODAGNTCAUSADOR"),
        QStringLiteral("ATEST_DTATENDIM"), QStringLiteral("ATEST_HRATENDIM"), QStringLiteral("ATEST_INDINTERNA"),
        QStringLiteral("ATEST_DURTRAT"), QStringLiteral("ATEST_INDAFAST"), QStringLiteral("ATEST_DSCLESAO"),
        QStringLiteral("ATEST_DSCCOMPLESAO"), QStringLiteral("ATEST_DIAGPROV"), QStringLiteral("ATEST_CODCID"),
        QStringLiteral("ATEST_OBS"), QStringLiteral("EMITENTE_NMEMIT"), QStringLiteral("EMITENTE_IDEOC"),
        QStringLiteral("EMITENTE_NROC"), QStringLiteral("EMITENTE_UFOC"), QStringLiteral("CATORIGEM_NRECCATORIG") };
    return c;
}

Aba aba(const QString& coluna)
{
    // Filled once, by a lambda run on the first call, and only read afterwards.
    static const QHash<QString, Aba> abas = [] {
        QHash<QString, Aba> h;
        const auto poe = [&](Aba a, std::initializer_list<const char*> cs) {
            for (const char* c : cs)
                h.insert(QString::fromLatin1(c), a);
        };
        poe(Aba::LocalAcidente,
            { "TPLOCAL", "DSCLOCAL", "TPLOGRAD", "DSCLOGRAD", "NRLOGRAD", "COMPLEMENTO", "BAIRRO", "CEP", "UF",
                "CODMUNIC", "PAIS", "CODPOSTAL", "TPINSC", "NRINSC" });
        poe(Aba::DadosAcidente, { "CODPARTEATING", "LATERALIDADE", "CODAGNTCAUSADOR" });
        poe(Aba::Atendimento,
            { "ATEST_DTATENDIM", "ATEST_HRATENDIM", "ATEST_INDINTERNA", "ATEST_DURTRAT", "ATEST_INDAFAST",
                "ATEST_DSCLESAO", "ATEST_DSCCOMPLESAO", "ATEST_DIAGPROV", "ATEST_CODCID", "ATEST_OBS" });
        poe(Aba::Emitente, { "EMITENTE_NMEMIT", "EMITENTE_IDEOC", "EMITENTE_NROC", "EMITENTE_UFOC" });
        poe(Aba::UltimaCAT, { "CATORIGEM_NRECCATORIG" });
        return h;
    }();
    // Columns not listed above fall back to the basic data tab: "CEP" gives LocalAcidente,
    // "DTACID" gives DadosBasicos. A new column of another tab must be added to the map, or a
    // refusal on it would lead to the wrong tab.
    return abas.value(coluna, Aba::DadosBasicos);
}

// Turns a typed code into its catalogue text, without judging it: a blank code, a column with no
// catalogue or an unusable country code gives empty text, not a refusal.
QString descricao(Connection& c, const QString& coluna, const QString& codigoDigitado)
{
    const QString codigo = codigoDigitado.trimmed();
    if (codigo.isEmpty())
        return {};
    struct Busca {
        QString tabela, chave, texto;
    };
    const auto tabela = [](const QString& t) {
        return Busca { t, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO") };
    };
    Busca b;
    // The key stays text except for the country, which is replaced below by its integer form.
    QVariant chave = codigo;
    if (coluna == u"CODSITGERADORA")
        b = tabela(kTabela15);
    else if (coluna == u"CODAGNTCAUSADOR") {
        // The first digit alone picks the table, with no regard to accident date or type, so an
        // agent described here may still be refused by `falhaAgente`.
        if (codigo.startsWith(u'3'))
            b = tabela(kTabela14);
        else if (codigo.startsWith(u'2'))
            b = tabela(kTabela15);
        else
            return {};
    } else if (coluna == u"CODPARTEATING")
        b = tabela(QStringLiteral("ES_TAB_PARTE_CORPO_ATING"));
    else if (coluna == u"ATEST_DSCLESAO")
        b = tabela(QStringLiteral("ES_TAB_DESC_NAT_LESAO"));
    else if (coluna == u"TPLOGRAD")
        b = tabela(QStringLiteral("ES_TAB_TIPOS_LOGRAD"));
    else if (coluna == u"CODMUNIC")
        b = { QStringLiteral("CIDADES_IBGE"), QStringLiteral("COD_MUNICIPIO"), QStringLiteral("NOME_MUNICIPIO") };
    else if (coluna == u"PAIS") {
        b = { QStringLiteral("ES_TAB_PAISES"), QStringLiteral("COD_PAIS_IBGE"), QStringLiteral("NOME") };
        chave = codigoPais(codigo);
        if (!chave.isValid())
            return {};
    } else if (coluna == u"ATEST_CODCID")
        b = { QStringLiteral("CID10"), QStringLiteral("CODIGO_CID_SEM_PONTO"), QStringLiteral("DESCRICAO") };
    else
        return {};
    // Table and column names come from the literals above and go into the text of the query; the
    // typed code is passed as the bound parameter `:C`, so it cannot alter the statement.
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 = :C").arg(b.texto, b.tabela, b.chave),
        { { QStringLiteral("C"), chave } })
        .toString()
        .trimmed();
}

// Tells beforehand whether table 15 agents can be accepted, by the same date and type condition as
// the first rule of `falhaAgente`; the two must change together. An invalid date leaves table 15
// allowed: with no date yet, nothing rules it out.
bool tabela15Permitida(const QDate& dataAcidente, const QString& tipoAcidente)
{
    const QString t = tipoAcidente.trimmed();
    return !(dataAcidente.isValid() && dataAcidente >= kAgenteSoTabela14 && (t == u"1" || t == u"3"));
}

// The employee is looked up by client and code together. A null admission date comes back invalid,
// and `valida` then skips its comparison with it.
QDate admissao(Connection& c, const QVariantMap& cabecalho)
{
    return Sql::value(c, QStringLiteral("SELECT DATA_ADMISSAO FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
        { { QStringLiteral("C"), cabecalho.value(QStringLiteral("ID_CLIENTE")) },
            { QStringLiteral("E"), cabecalho.value(QStringLiteral("ID_EMPREGADO")) } })
        .toDate();
}

// Changes `cat` while checking it: columns that the other answers make meaningless are blanked,
// and a blank street number is filled. The first failure throws, so the order of the checks
// decides which message the operator sees, and changes made before a refusal remain in `cat`.
void valida(Connection& c, QVariantMap& cat, const Contexto& ctx)
{
    const auto vazio = [&](const char* coluna) { return txt(cat, QString::fromLatin1(coluna)).isEmpty(); };
    const auto falhaSeVazio = [&](const char* coluna, const QString& mensagem) {
        if (vazio(coluna))
            recusa(mensagem, QString::fromLatin1(coluna));
    };
    // Expects a filled column. Its callers run `falhaSeVazio` on the same column first, so that a
    // blank field gets its own message and not "not registered".
    const auto falhaSeAusente
        = [&](const char* coluna, const QString& tabela, const QString& chave, const QString& mensagem) {
              const QString col = QString::fromLatin1(coluna);
              if (!existe(c, tabela, chave, txt(cat, col)))
                  recusa(mensagem, col);
          };
    const QString dtacid = QStringLiteral("DTACID");
    const QDate acidente = data(cat, dtacid);
    const QDate hoje = ctx.agora.date();
    // 1-4: the accident date.
    if (!acidente.isValid())
        recusa(QStringLiteral("Data do Acidente inválida ou inexistente !!!"), dtacid);
    // The date is taken at midnight, so an accident dated today passes at whatever hour the save
    // is made, while tomorrow's is refused.
    if (QDateTime(acidente, QTime(0, 0)) > ctx.agora)
        recusa(QStringLiteral("A Data do Acidente deve ser inferior ou igual a Data Atual: ") + br(hoje)
                + QStringLiteral(" !!!"),
            dtacid);
    // The admission day itself is accepted. An invalid `ctx.admissao` turns the check off instead
    // of refusing.
    if (ctx.admissao.isValid() && acidente < ctx.admissao)
        recusa(QStringLiteral("A Data do Acidente deve ser superior a data da Admissão do Empregado: ")
                + br(ctx.admissao) + QStringLiteral(" !!!"),
            dtacid);
    // Works like the admission limit: the starting day passes, and with no valid date in the
    // context there is no lower limit.
    if (ctx.inicioESocial.isValid() && acidente < ctx.inicioESocial)
        recusa(QStringLiteral("A Data do Acidente deve ser igual ou superior a data de início das obrigatoriedades "
                              "do eSocial: ")
                + br(ctx.inicioESocial) + QStringLiteral(" !!!"),
            dtacid);
    // 5-17: the rest of the basic data.
    falhaSeVazio("TPACID", QStringLiteral("Favor informar o Tipo de Acidente !!!"));
    const QString hora = txt(cat, QStringLiteral("HRACID"));
    // This compares text, not times, so the hour needs its leading zero: "9:30" sorts after
    // "23:59" and is refused. Blank text sorts before "00:00" and is refused too.
    if (hora < u"00:00" || hora > u"23:59")
        recusa(
            QStringLiteral("A hora do acidente dever estar entre \"00:00\" e \"23:59\" !!!"), QStringLiteral("HRACID"));
    {
        // The last two digits are the minutes and what precedes them the hours: "8:30" gives
        // "0830", then 8 and 30, while "100:00" gives 100 hours and is refused. The padding
        // guarantees at least four digits, so a blank field counts as 00:00 and passes.
        const QString h = Geral::soNumeros(txt(cat, QStringLiteral("HRSTRABANTESACID"))).rightJustified(4, u'0');
        const int horas = h.left(h.size() - 2).toInt(), minutos = h.right(2).toInt();
        if (horas < 0 || horas > 99 || minutos < 0 || minutos > 59)
            recusa(QStringLiteral("Horas trabalhadas deve estar entre \"00:00\" e \"99:59\" !!!"),
                QStringLiteral("HRSTRABANTESACID"));
    }
    falhaSeVazio("TPCAT", QStringLiteral("Favor informar o tipo de CAT !!!"));
    falhaSeVazio("INDCATOBITO", QStringLiteral("Favor informar se houve ou não óbito !!!"));
    const bool obito = txt(cat, QStringLiteral("INDCATOBITO")) == u"S";
    // A type 3 CAT must have the death marked; the reverse is not required, as the other types may
    // also report one.
    if (txt(cat, QStringLiteral("TPCAT")) == u"3" && !obito)
        recusa(QStringLiteral("Você informou que o Tipo de CAT é \"Comunicação de Óbito\".\nAssim sendo, o campo "
                              "\"Houve Óbito\" deverá ser marcado como \"SIM\"."),
            QStringLiteral("INDCATOBITO"));
    if (obito && !data(cat, QStringLiteral("DTOBITO")).isValid())
        recusa(
            QStringLiteral("Existe óbito. A data do óbito deve ser uma data válida."), QStringLiteral("INDCATOBITO"));
    // Without a death a date typed earlier would contradict the answer, so it is blanked.
    if (!obito)
        limpa(cat, QStringLiteral("DTOBITO"));
    falhaSeVazio("INDCOMUNPOLICIA", QStringLiteral("Favor informar se houve comunicação a polícia !!!"));
    falhaSeVazio("CODSITGERADORA", QStringLiteral("Favor informar a situação geradora !!!"));
    falhaSeAusente(
        "CODSITGERADORA", kTabela15, QStringLiteral("CODIGO"), QStringLiteral("Situação geradora não cadastrada !!!"));
    falhaSeVazio("INICIATCAT", QStringLiteral("Favor informar a iniciativa da CAT !!!"));
    // An accident on 2023-01-16 already needs the date; one on 2023-01-15 has it blanked even if
    // the operator filled it in.
    if (acidente >= kUltimoDiaObrigatorio) {
        if (!data(cat, QStringLiteral("ULTDIATRAB")).isValid())
            recusa(QStringLiteral("A data do acidente é superior a 16/01/2023, portanto é obrigatório informar a data "
                                  "do Ultimo dia trabalhado.\nDeve ser uma data igual ou anterior à data atual e "
                                  "igual ou posterior à data de admissão do trabalhador.\nSe o tipo de CAT for "
                                  "\"REABERTURA\", a data deve ser posterior à data preenchida no evento de CAT "
                                  "anterior, quando informada\nnúmero do recibo da última CAT"),
                QStringLiteral("ULTDIATRAB"));
    } else
        limpa(cat, QStringLiteral("ULTDIATRAB"));
    falhaSeVazio("HOUVEAFAST", QStringLiteral("Favor informar se houve ou não afastamento !!!"));
    // 18-32: the place.
    falhaSeVazio("TPLOCAL", QStringLiteral("Favor informar o Tipo de Local do Acidente !!!"));
    falhaSeVazio("DSCLOCAL", QStringLiteral("Favor informar a descrição do local do acidente !!!"));
    falhaSeVazio("TPLOGRAD", QStringLiteral("Favor informar o tipo de logradouro !!!"));
    falhaSeAusente("TPLOGRAD", QStringLiteral("ES_TAB_TIPOS_LOGRAD"), QStringLiteral("CODIGO"),
        QStringLiteral("Tipos de logradouro não cadastrado !!!"));
    falhaSeVazio("DSCLOGRAD", QStringLiteral("Favor informar a descrição do logradouro !!!"));
    falhaSeVazio("COMPLEMENTO", QStringLiteral("Favor informar o complemento do logradouro !!!"));
    // The number is the one address field here that gets a default instead of a refusal.
    if (vazio("NRLOGRAD"))
        cat.insert(QStringLiteral("NRLOGRAD"), QStringLiteral("S/N"));
    falhaSeVazio("BAIRRO", QStringLiteral("Favor informar o bairro !!!"));
    const QString local = txt(cat, QStringLiteral("TPLOCAL"));
    // Place types are split in two groups, and a code in neither has its UF and municipality
    // neither demanded nor blanked. The next test asks just about `exterior`, so such a code still
    // loses country and foreign postal code.
    const bool noPais = local == u"1" || local == u"3" || local == u"4" || local == u"5";
    const bool exterior = local == u"2";
    if (noPais) {
        falhaSeVazio("UF", QStringLiteral("Favor informar o estado !!!"));
        falhaSeVazio("CODMUNIC", QStringLiteral("Favor informar o município (IBGE) !!!"));
        falhaSeAusente("CODMUNIC", QStringLiteral("CIDADES_IBGE"), QStringLiteral("COD_MUNICIPIO"),
            QStringLiteral("Município (IBGE) não cadastrado !!!"));
    } else if (exterior) {
        limpa(cat, QStringLiteral("UF"));
        limpa(cat, QStringLiteral("CODMUNIC"));
    }
    if (exterior) {
        falhaSeVazio("PAIS", QStringLiteral("Favor informar o país !!!"));
        // Goes through `paisExiste` because the country key is an integer, whereas
        // `falhaSeAusente` searches by text.
        if (!paisExiste(c, txt(cat, QStringLiteral("PAIS"))))
            recusa(QStringLiteral("País não cadastrado !!!"), QStringLiteral("PAIS"));
        // A place abroad is identified by country and foreign postal code, so the CEP is blanked,
        // as the state and municipality were above; the other branch blanks the opposite pair.
        limpa(cat, QStringLiteral("CEP"));
        falhaSeVazio("CODPOSTAL", QStringLiteral("Favor informar o código postal !!!"));
    } else {
        limpa(cat, QStringLiteral("PAIS"));
        // Counts digits, so the mask does not matter: "12345-678" has eight and passes. Place type
        // 4 may go without a CEP, and one typed there is kept.
        if ((local == u"1" || local == u"3" || local == u"5")
            && Geral::soNumeros(txt(cat, QStringLiteral("CEP"))).size() < 8)
            recusa(QStringLiteral("CEP inexistente ou inválido !!!"), QStringLiteral("CEP"));
        limpa(cat, QStringLiteral("CODPOSTAL"));
    }
    // 33-37: the injury.
    falhaSeVazio("CODPARTEATING", QStringLiteral("Favor informar a parte atingida !!!"));
    falhaSeAusente("CODPARTEATING", QStringLiteral("ES_TAB_PARTE_CORPO_ATING"), QStringLiteral("CODIGO"),
        QStringLiteral("Parte atingida não cadastrada !!!"));
    falhaSeVazio("LATERALIDADE", QStringLiteral("Favor informar a lateralidade das partes atingidas !!!"));
    falhaSeVazio("CODAGNTCAUSADOR", QStringLiteral("Favor informar o Agente causador !!!"));
    {
        // The rule depends on the accident date and type, both already known to be filled at this
        // point, so this check has to stay after theirs.
        const QString f
            = falhaAgente(c, txt(cat, QStringLiteral("CODAGNTCAUSADOR")), acidente, txt(cat, QStringLiteral("TPACID")));
        if (!f.isEmpty())
            recusa(f, QStringLiteral("CODAGNTCAUSADOR"));
    }
    // 38-49: the attendance.
    const QDate atendimento = data(cat, QStringLiteral("ATEST_DTATENDIM"));
    if (!atendimento.isValid())
        recusa(QStringLiteral("Data do Atendimento inválida ou inexistente !!!"), QStringLiteral("ATEST_DTATENDIM"));
    // Midnight is compared here too, so an attendance dated today passes.
    if (QDateTime(atendimento, QTime(0, 0)) > ctx.agora)
        recusa(QStringLiteral("A Data do Atendimento deve ser inferior ou igual a Data Atual: ") + br(hoje)
                + QStringLiteral(" !!!"),
            QStringLiteral("ATEST_DTATENDIM"));
    const QString horaAtendimento = txt(cat, QStringLiteral("ATEST_HRATENDIM"));
    // Compared as text like the accident hour, with the same need for two-digit hours.
    if (horaAtendimento < u"00:00" || horaAtendimento > u"23:59")
        recusa(QStringLiteral("A hora do atendimento dever estar entre \"00:00\" e \"23:59\" !!!"),
            QStringLiteral("ATEST_HRATENDIM"));
    falhaSeVazio("ATEST_INDINTERNA", QStringLiteral("Favor informar o indicativo de internação !!!"));
    // A missing or non-numeric duration converts to 0 and is refused along with negative ones.
    // Without internment the duration is neither checked nor blanked.
    if (txt(cat, QStringLiteral("ATEST_INDINTERNA")) == u"S" && cat.value(QStringLiteral("ATEST_DURTRAT")).toInt() <= 0)
        recusa(QStringLiteral("Você marcou a opção \"indicativo de internação\".\nFavor informar a \"Duração "
                              "estimativa do tratamento, em dias.\" !!!"),
            QStringLiteral("ATEST_DURTRAT"));
    falhaSeVazio("ATEST_INDAFAST", QStringLiteral("Favor informar o indicativo de afastamento !!!"));
    falhaSeVazio("ATEST_DSCLESAO", QStringLiteral("Favor informar a natureza da lesão !!!"));
    falhaSeAusente("ATEST_DSCLESAO", QStringLiteral("ES_TAB_DESC_NAT_LESAO"), QStringLiteral("CODIGO"),
        QStringLiteral("Natureza da Lesão não cadastrada !!!"));
    falhaSeVazio("ATEST_DSCCOMPLESAO", QStringLiteral("Favor informar a Descrição Complementar da Lesão !!!"));
    falhaSeVazio("ATEST_DIAGPROV", QStringLiteral("Favor informar o Diagnóstico Provável !!!"));
    falhaSeVazio("ATEST_CODCID", QStringLiteral("Favor informar o CID !!!"));
    // The code is searched as typed, apart from outer spaces; no punctuation is removed first.
    falhaSeAusente("ATEST_CODCID", QStringLiteral("CID10"), QStringLiteral("CODIGO_CID_SEM_PONTO"),
        QStringLiteral("CID não cadastrado !!!"));
    // 50-54: the issuer (and the place's inscription type).
    falhaSeVazio(
        "EMITENTE_NMEMIT", QStringLiteral("Favor informar o Nome do médico/Dentista que emitiu o atestado !!!"));
    falhaSeVazio("EMITENTE_IDEOC", QStringLiteral("Favor informar o Órgão de Classe !!!"));
    // This column belongs to the place, not to the issuer: `aba` maps it to LocalAcidente, so the
    // focus goes to another tab than for the checks around it.
    falhaSeVazio("TPINSC", QStringLiteral("Favor informar o Tipo de Inscrição do Local do acidente !!!"));
    falhaSeVazio("EMITENTE_NROC", QStringLiteral("Favor informar o Número de Inscrição no Órgão de Classe !!!"));
    falhaSeVazio("EMITENTE_UFOC", QStringLiteral("Favor informar a UF do órgao de classe !!!"));
}

// Builds the stored form in a new map and leaves `cat` untouched. It refuses nothing and relies on
// `valida` for the ranges. The result has an entry for each edited column, null when blank, plus
// PRAZO.
QVariantMap valoresGravados(const QVariantMap& cat)
{
    QVariantMap v;
    for (const QString& coluna : colunasEditadas()) {
        const QVariant x = cat.value(coluna);
        // Missing values, invalid dates and blank text all become null, so the table holds one
        // form of "not filled". The date needs its own test, because a variant holding an invalid
        // QDate does not count as null in Qt 6.
        if (!x.isValid() || x.isNull())
            v.insert(coluna, QVariant());
        else if (x.typeId() == QMetaType::QDate)
            v.insert(coluna, x.toDate().isValid() ? x : QVariant());
        else if (x.typeId() == QMetaType::QString) {
            const QString t = x.toString().trimmed();
            v.insert(coluna, t.isEmpty() ? QVariant() : QVariant(t));
        } else
            v.insert(coluna, x);
    }
    const QDate acidente = data(cat, QStringLiteral("DTACID"));
    // Not an edited column: it is derived again from the accident date at each save, so correcting
    // DTACID moves the deadline with it.
    v.insert(QStringLiteral("PRAZO"), acidente.isValid() ? QVariant(Geral2::ProxDiaUtil(acidente, true)) : QVariant());
    // From here on, inserts replace what the loop put in the map, so they must come after it.
    // "08:05" is stored as "0805".
    v.insert(QStringLiteral("HRACID"), quatroDigitos(txt(cat, QStringLiteral("HRACID"))));
    v.insert(QStringLiteral("ATEST_HRATENDIM"), quatroDigitos(txt(cat, QStringLiteral("ATEST_HRATENDIM"))));
    {
        const QString h = Geral::soNumeros(txt(cat, QStringLiteral("HRSTRABANTESACID"))).rightJustified(4, u'0');
        // Hours and minutes are each rebuilt with two digits: "8:30" becomes "08" and "30", stored
        // as "0830". Only two hour digits are kept, so 123 hours would be stored as 23; the 99
        // hour limit in `valida` has to come first.
        v.insert(QStringLiteral("HRSTRABANTESACID"),
            QString::number(h.left(h.size() - 2).toInt()).rightJustified(2, u'0').right(2)
                + QString::number(h.right(2).toInt()).rightJustified(2, u'0'));
    }
    // Repeats the default of `valida`, so the column is filled even for a map that did not go
    // through it.
    if (txt(cat, QStringLiteral("NRLOGRAD")).isEmpty())
        v.insert(QStringLiteral("NRLOGRAD"), QStringLiteral("S/N"));
    // A death overrides the operator's answer on leave in the stored value; the map being edited
    // still shows what was chosen.
    if (txt(cat, QStringLiteral("INDCATOBITO")) == u"S")
        v.insert(QStringLiteral("ATEST_INDAFAST"), QStringLiteral("N"));
    // Stored without its mask: "12345-678" becomes "12345678".
    v.insert(QStringLiteral("CEP"), Geral::soNumeros(txt(cat, QStringLiteral("CEP"))));
    return v;
}

namespace {

// What an alteration compares with the stored row: the edited columns, the
// situation and the government's verdict (an answer read by another desk
// meanwhile changes what the save may write).
QStringList colunasConferidas()
{
    QStringList colunas = colunasEditadas();
    // These are needed for more than the comparison: `grava` hands the same loaded map to
    // `Ev::alteravel` and `Ev::aceito`, which judge the event's state from it.
    colunas << QStringLiteral("SITUACAO") << QStringLiteral("MENSAGERIA_STATUS_EVENTO")
            << QStringLiteral("MENSAGERIA_NR_RECIBO");
    return colunas;
}

} // namespace

// Gives the row without the time conversions of `carrega`, so the map returned by `carrega` cannot
// stand in for this one in `grava`: its "08:05" would differ from a stored "0805".
QVariantMap carregadaParaConferencia(Connection& c, int idCodigo)
{
    return zk::data::loadRow(c, kTabela, { { QStringLiteral("ID_CODIGO"), idCodigo } }, colunasConferidas());
}

// Copies just the edited columns of the event, so state columns do not reach the map that the
// operator changes.
QVariantMap carrega(Connection& c, int idCodigo)
{
    const QVariantMap e = Ev::evento(c, Ev::Evento::CAT, idCodigo);
    QVariantMap cat;
    for (const QString& coluna : colunasEditadas())
        cat.insert(coluna, e.value(coluna));
    cat.insert(QStringLiteral("HRACID"), horaMinuto(txt(e, QStringLiteral("HRACID"))));
    cat.insert(QStringLiteral("ATEST_HRATENDIM"), horaMinuto(txt(e, QStringLiteral("ATEST_HRATENDIM"))));
    // Kept as four bare digits, without the colon the two clock times get: 8 hours 30 is "0830".
    // `valida` and `valoresGravados` reduce the field to digits, so they take it with or without a
    // colon.
    cat.insert(QStringLiteral("HRSTRABANTESACID"),
        Geral::soNumeros(txt(e, QStringLiteral("HRSTRABANTESACID"))).rightJustified(4, u'0').left(4));
    return cat;
}

// An `idCodigo` of zero or less inserts a new record and ignores `carregada`; a positive one
// alters that record. Either way the record's number is returned.
int grava(
    Connection& c, const QVariantMap& cat, const QVariantMap& cabecalho, int idCodigo, const QVariantMap& carregada)
{
    // Opened before the number is drawn and the row compared, so that check and write belong to
    // the same unit of work; an exception on the way leaves without reaching the commit.
    zk::data::Transaction t(c);
    QVariantMap v = cabecalho;
    const QVariantMap gravados = valoresGravados(cat);
    // Laid over the header, so where both have a column the value from `cat` wins.
    for (auto it = gravados.cbegin(); it != gravados.cend(); ++it)
        v.insert(it.key(), it.value());
    int id = idCodigo;
    if (id <= 0) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_ES_2210")));
        v.insert(QStringLiteral("ID_CODIGO"), id);
        eSocial::insere(c, kTabela, v);
    } else {
        // Must precede the two state tests below: they read `carregada`, not the table, and their
        // answer holds for the current row only once it is known to be unchanged.
        zk::data::requireUnchanged(c, kTabela, { { QStringLiteral("ID_CODIGO"), id } }, carregada, colunasConferidas());
        if (!Ev::alteravel(Ev::Evento::CAT, carregada))
            throw zk::ValidationError(Ev::kNaoEditavel);
        // An accepted CAT keeps its state, environment, receipt and XML:
        // only its data changes, for the rectification to carry.
        if (Ev::aceito(carregada))
            eSocial::semColunasDeEstado(v);
        // The key selects the row and is not to be rewritten, so it is taken out in case the
        // header brought it.
        v.remove(QStringLiteral("ID_CODIGO"));
        eSocial::atualiza(c, kTabela, { { QStringLiteral("ID_CODIGO"), id } }, v);
    }
    t.commit();
    return id;
}

} // namespace CatCad
