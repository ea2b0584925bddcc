/*
 * Answers the names written in the PGR report templates with values taken from one Contexto.
 * carrega reads the clinic, client, activity code, parameter and professional rows, plus the CIPA
 * and SESMT sizes worked out from them; it reads ctx.qtdFunc on the way, so the head count must be
 * set before the call. A Resolvedor then looks each name up in a table of rules built once and
 * shared by all resolvers. Most rules depend on the Contexto alone, but the CIPA rules and the
 * professional rules also keep state in the Resolvedor, so for them the order in which the report
 * asks matters. An answer of nullopt differs from an empty text: it is also what an unknown name
 * gets.
 */
#include "documents/VariaveisPGR.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "documents/Contagens.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/richtext/RichTextDocument.h"
#include "registry/clients/CadastrosClientes.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTextDocument>

#include <functional>

namespace VariaveisPGR {

namespace Sql = zk::data::Sql;

// With no options attached every option counts as unmarked, so the rules can ask without testing
// the pointer themselves.
bool Contexto::marcada(const char* chave) const
{
    return opcoes && opcoes->marcada(QLatin1String(chave));
}

namespace {

using Resposta = std::optional<QVariant>;

// A column the row lacks reads as empty text, because QVariantMap::value gives an invalid QVariant
// for it. An empty row from linha() can therefore go through every rule without a test.
QString col(const Linha& l, const char* coluna)
{
    return l.value(QString::fromLatin1(coluna)).toString();
}

// Null, missing and non-numeric values all become 0. Where 0 and "not filled in" must be told
// apart, as with the risk grade, ask nulo() first.
int num(const Linha& l, const char* coluna)
{
    return l.value(QString::fromLatin1(coluna)).toInt();
}

// A column absent from the row counts as null as well, so an empty row answers true for every
// column.
bool nulo(const Linha& l, const char* coluna)
{
    const QVariant v = l.value(QString::fromLatin1(coluna));
    return !v.isValid() || v.isNull();
}

// An invalid date gives empty text, so composed texts keep their labels and separators around a
// gap.
QString ddmmyyyy(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The head counts arrive as typed text. Blank or non-numeric text gives 0, and so does a count
// with a thousands separator: "1.200" fails the conversion and becomes 0, not 1200.
int inteiro(const QString& t)
{
    return t.trimmed().toInt();
}

// Formats by the digits alone: "01310100" and "01.310-100" both give "01310-100". With more or
// fewer than eight digits the stored text comes back untouched, so an incomplete code still prints
// as it was entered.
QString cep(const QString& c)
{
    QString d;
    for (const QChar ch : c)
        if (ch.isDigit())
            d += ch;
    return d.size() == 8 ? d.left(5) + QLatin1Char('-') + d.mid(5) : c;
}

// Reads the first row of the query into a map, ignoring further rows. No row gives an empty map,
// which callers recognise with isEmpty(); a row whose columns are null is not empty.
Linha linha(zk::data::Connection& c, const QString& sql, const zk::data::Params& p)
{
    Linha l;
    const auto rs = Sql::rows(c, sql, p);
    if (rs.empty())
        return l;
    const QSqlRecord& r = rs.front();
    // The keys are put in upper case because col, num and nulo look the columns up by upper-case
    // names and QVariantMap is case-sensitive.
    for (int i = 0; i < r.count(); ++i)
        l.insert(r.fieldName(i).toUpper(), r.value(i));
    return l;
}

// The committee sizing of rural and mining clients by head count.
struct Faixa {
    // Inclusive upper limit of the head count. The bands must stay in ascending order, since the
    // search stops at the first one whose limit is not below the count.
    int ate;
    // The first four follow the order of nomesContagem(), whose index selects them; index 4 serves
    // the total names and has to equal the sum of the other four, as nothing computes it.
    int valores[5]; // O_EFETIVO, O_SUPLENTE, OR_EFETIVO, OR_SUPLENTE, total
};
// The last band is open-ended, so every head count from the minimum up finds a row. Example: 71
// employees pass the limit of 70 and take the band of 100, with 3, 0, 3, 0 and a total of 6.
const Faixa kRural[] = {
    { 35, { 1, 0, 1, 0, 2 } },
    { 70, { 2, 0, 2, 0, 4 } },
    { 100, { 3, 0, 3, 0, 6 } },
    { 500, { 4, 0, 4, 0, 8 } },
    { 1000, { 5, 0, 5, 0, 10 } },
    { INT_MAX, { 6, 0, 6, 0, 12 } },
};
// This table ends at 5000, so a larger count finds no band; cipa() then answers empty text, which
// is why it passes true for vazioAcima here.
const Faixa kMineracao[] = {
    { 30, { 1, 1, 1, 1, 4 } },
    { 50, { 1, 1, 2, 1, 5 } },
    { 100, { 1, 1, 3, 1, 6 } },
    { 250, { 1, 1, 4, 1, 7 } },
    { 500, { 1, 1, 5, 2, 9 } },
    { 1000, { 1, 1, 6, 2, 10 } },
    { 2500, { 1, 1, 9, 3, 14 } },
    { 5000, { 1, 1, 12, 4, 18 } },
};

// The position in this list is an index shared by Faixa::valores and kColunasCipa. Even positions
// are the EFETIVO names and odd ones the SUPLENTE names, which cipa() tells apart by contagem % 2.
// Reordering one list means reordering all three.
const QStringList& nomesContagem()
{
    static const QStringList l { QStringLiteral("CIPA_O_EFETIVO"), QStringLiteral("CIPA_O_SUPLENTE"),
        QStringLiteral("CIPA_OR_EFETIVO"), QStringLiteral("CIPA_OR_SUPLENTE") };
    return l;
}
// Same order as nomesContagem(): the answer for name i is read from column i.
const char* const kColunasCipa[] = { "CIPA_EMPREGADO_EFETIVOS", "CIPA_EMPREGADO_SUPLENTES", "CIPA_EMPREGADOR_EFETIVOS",
    "CIPA_EMPREGADOR_SUPLENTES" };

// The order matters here too: cipa() gives the per-seat value of a client with a CEI to the first
// eight names, from the four counts to Cipa_TotalSuplente. A new name belongs at the end unless it
// should get that value as well. The table registers cipa for every name in this list.
const QStringList& nomesCipa()
{
    static const QStringList l = nomesContagem()
        + QStringList { QStringLiteral("Cipa_Efetivo"), QStringLiteral("Cipa_Suplente"),
              QStringLiteral("Cipa_TotalEfetivo"), QStringLiteral("Cipa_TotalSuplente"), QStringLiteral("TotalCIPA"),
              QStringLiteral("TotalCIPAppra"), QStringLiteral("Data_Posse_Designado"), QStringLiteral("tipoCIPAtitulo"),
              QStringLiteral("TitDesignadoSuplente"), QStringLiteral("TitAmbasPartes") };
    return l;
}

// Both names take the same path in cipa(), including the reset of the running counters.
bool ehTotal(const QString& n)
{
    return n == QLatin1String("TotalCIPA") || n == QLatin1String("TotalCIPAppra");
}

// The CIPA page's rules in their order, each overwriting the earlier answer.
Resposta cipa(Resolvedor& r, const QString& nome)
{
    const Contexto& x = r.ctx;
    const Linha& cli = x.cliente;
    const int n = inteiro(x.qtdFunc);
    // -1 for names that are not one of the four counts; the blocks below use that to leave the
    // titles and dates alone.
    const int contagem = nomesContagem().indexOf(nome);
    const bool secretario = num(x.parametrosGerais, "CIPA_SECRETARIO_COMO_MEMBRO") > 0;
    const QString tipo = col(cli, "TIPO_CIPA").trimmed();
    Resposta v;

    if (contagem >= 0) {
        // The computed size needs an activity row with a risk grade; without one the count stored
        // on the client answers and the running totals stay as they are.
        if (!x.cnae.isEmpty() && !nulo(x.cnae, "RISCO")) {
            // Below 20 employees the count is 0. From 20 on, the even positions take the EFETIVO
            // figure and the odd ones the SUPLENTE figure, both worked out beforehand in
            // carrega(). With figures of 2 and 1, the four counts answer 2, 1, 2, 1.
            const int q = n < 20 ? 0 : (contagem % 2 == 0 ? x.cipaEfetivosGrau : x.cipaSuplentesGrau);
            v = q;
            // Each request adds to both counters, so a count asked twice before the total is added
            // twice.
            r.TotalCIPA += q;
            r.TotalCIPAEspecial += q;
        } else {
            v = num(cli, kColunasCipa[contagem]);
        }
    }
    // A null date leaves the name without an answer. The label depends on the members counted so
    // far: fewer than two means a designated person, so this name has to be asked after the counts
    // and before the total.
    if (nome == QLatin1String("Data_Posse_Designado") && !nulo(cli, "CIPA_DATA_POSSE_DESIGNADO")) {
        const QString d = ddmmyyyy(cli.value(QStringLiteral("CIPA_DATA_POSSE_DESIGNADO")).toDate());
        v = (r.TotalCIPA < 2 ? QStringLiteral("Data da Designação: ") : QStringLiteral("Data da Posse: ")) + d;
    }
    if (ehTotal(nome)) {
        // After the counts 2, 1, 2, 1 both counters hold 6: the total answers 6 when
        // CIPA_SECRETARIO_COMO_MEMBRO is set and 7 when it is not.
        v = secretario ? r.TotalCIPAEspecial : r.TotalCIPA + 1;
        // The total closes one round. Resetting both counters here keeps a second printing of the
        // page from adding to the first, and it means that whatever reads them next starts from 0.
        r.TotalCIPA = 0;
        r.TotalCIPAEspecial = 0;
    }
    // Reads the counters as they stand now, so it is false before the first count and again once a
    // total has reset them. The two titles below change their wording with it.
    const bool temMembros = secretario ? r.TotalCIPAEspecial != 0 : r.TotalCIPA != 0;
    if (nome == QLatin1String("TitDesignadoSuplente"))
        v = temMembros ? QStringLiteral("Secretário") : QStringLiteral("Designado");
    if (nome == QLatin1String("TitAmbasPartes")) {
        v = temMembros ? QStringLiteral("INDICAÇÃO DE \rAMBAS AS PARTES (*)")
                       : QStringLiteral("INDICADO PELO EMPREGADOR");
        // Asking for this title also decides whether the OBS_Secretario object shows; until it is
        // asked, m_vis has no entry from here for that object.
        r.m_vis.insert(QStringLiteral("OBS_Secretario"), temMembros);
    }
    if (nome == QLatin1String("tipoCIPAtitulo"))
        v = tipo == QLatin1String("R")   ? QStringLiteral("CIPATR")
            : tipo == QLatin1String("M") ? QStringLiteral("CIPAMIN")
                                         : QStringLiteral("CIPA POR ESTABELECIMENTO");
    if (nome == QLatin1String("Cipa_TotalEfetivo"))
        v = tipo == QLatin1String("R") ? QString() : QStringLiteral("1");
    // For type "R" this is an answered empty text; for the other types the name stays unanswered
    // unless the CEI block below fills it.
    if (nome == QLatin1String("Cipa_TotalSuplente") && tipo == QLatin1String("R"))
        v = QString();

    // Replaces the answer with the band's figure for a count or a total name and leaves the other
    // names alone. Below the minimum the earlier answer stands. Example: a rural client with 60
    // employees falls in the band up to 70, so CIPA_O_EFETIVO becomes 2 and TotalCIPA becomes 4;
    // with 19 employees neither changes.
    const auto porFaixa = [&](const Faixa* faixas, int qtd, int minimo, bool vazioAcima) {
        if (n < minimo)
            return;
        const int idx = ehTotal(nome) ? 4 : contagem;
        if (idx < 0)
            return;
        for (int i = 0; i < qtd; ++i)
            if (n <= faixas[i].ate) {
                v = faixas[i].valores[idx];
                return;
            }
        // Reached when the count is above the last band: the earlier answer is either blanked or
        // kept, as the caller chose.
        if (vazioAcima)
            v = QString();
    };
    if (tipo == QLatin1String("R"))
        porFaixa(kRural, int(std::size(kRural)), 20, false);
    if (tipo == QLatin1String("M"))
        porFaixa(kMineracao, int(std::size(kMineracao)), 15, true);

    // A filled CEI brings in a second sizing, by the duration of the works and the head count.
    // Only the results 1, 2 and 4 change the counts and totals; with another result the earlier
    // answers pass through.
    if (!col(cli, "CEI").trimmed().isEmpty()) {
        const int t = Contagens::cipaPCMAT(num(cli, "DURACAO_OBRA"), n);
        r.TipoCIPAPCMAT = t;
        const int idx = nomesCipa().indexOf(nome);
        // Names 0 to 7 of nomesCipa() are the seat counts; the totals start at 8 and are set apart
        // below.
        if (idx >= 0 && idx < 8) {
            if (t == 1 || t == 2)
                v = 1;
            else if (t == 4)
                v = 2;
        }
        if (ehTotal(nome)) {
            if (t == 1 || t == 2)
                v = 6;
            else if (t == 4)
                v = 12;
        }
        if (nome == QLatin1String("tipoCIPAtitulo")) {
            if (t == 1 || t == 4)
                v = QStringLiteral("CIPA CENTRALIZADA");
            else if (t == 2)
                v = QStringLiteral("COMISSÃO PROVISÓRIA");
        }
        // Comes after the numeric block on purpose: Cipa_Efetivo is among the first eight names,
        // and its number has to give way to this label whatever the result of the sizing was.
        if (nome == QLatin1String("Cipa_Efetivo"))
            v = QStringLiteral("Secretário:");
    }

    // Figures entered for the client override all the sizing above. The first column alone
    // decides: when it is above zero, all four counts come from the client, zeros included, and
    // the total is their plain sum. Example: 2, 1, 2, 1 gives 6, with nothing added for a
    // secretary. The titles keep their earlier answers.
    if (num(cli, "CIPA_EMPREGADO_EFETIVOS") > 0) {
        if (contagem >= 0)
            v = num(cli, kColunasCipa[contagem]);
        if (ehTotal(nome)) {
            int soma = 0;
            for (const char* k : kColunasCipa)
                soma += num(cli, k);
            v = soma;
        }
    }
    return v;
}

using Regra = std::function<Resposta(Resolvedor&, const QString&)>;

// cgPGRAET is tested first, so it wins when cgPGRTR is marked too. The texts go through fromUtf8
// because the callers pass accented literals.
QString titulo(const Contexto& x, const char* pgr, const char* tr, const char* aet)
{
    if (x.marcada("cgPGRAET"))
        return QString::fromUtf8(aet);
    if (x.marcada("cgPGRTR"))
        return QString::fromUtf8(tr);
    return QString::fromUtf8(pgr);
}

// Same precedence as titulo(). For a plain PGR the marked norms are joined, each of textos[i]
// belonging to chaves[i]; with none marked the result is empty.
QString normas(const Contexto& x, const char* const textos[3], const char* tr, const char* aet)
{
    if (x.marcada("cgPGRAET"))
        return QString::fromUtf8(aet);
    if (x.marcada("cgPGRTR"))
        return QString::fromUtf8(tr);
    static const char* const chaves[]
        = { "cgMostrarNormasPGR_NR1", "cgMostrarNormasPGR_NR18", "cgMostrarNormasPGR_NR22" };
    QString s;
    // The first two texts end in a carriage return and the third does not. With NR1 and NR22
    // marked the result is the first text, a line break and the third text.
    for (int i = 0; i < 3; ++i)
        if (x.marcada(chaves[i]))
            s += QString::fromUtf8(textos[i]) + (i < 2 ? QStringLiteral("\r") : QString());
    return s;
}

// The hyphens are put in whether or not the parts are filled, so an empty district leaves two in a
// row.
QString enderecoClinica(const Contexto& x)
{
    const Linha& e = x.clinica;
    return col(e, "ENDERECO") + QLatin1Char('-') + col(e, "BAIRRO") + QLatin1Char('-') + x.cidadeClinica
        + QLatin1Char('-') + col(e, "ESTADO");
}

// The professional of the responsible-person names.
void escolheProfissional(Resolvedor& r, const QString& nome)
{
    const Contexto& x = r.ctx;
    // With several responsible persons no single row is chosen; ElaboradorPPRA then prints a text
    // from the general parameters instead.
    if (num(x.parametrosGerais, "PPRA_MAIS_DE_UM_RESPONSAVEL") >= 1)
        return;
    // With signature images on the cover, just the two signature names select a professional, each
    // only if its own option is marked. Every other name uses whoever was selected last. Without
    // the images the elaborator answers for all of them.
    if (x.marcada("cgImgAssinaturaCapaPPRA")) {
        if (nome == QLatin1String("Assinatura_EngSeg") && x.marcada("labelEngenheiroSeguranca"))
            r.profissional = &x.engenheiro;
        else if (nome == QLatin1String("Assinatura_TecSeg") && x.marcada("LabelTecSeguranca"))
            r.profissional = &x.tecnico;
    } else {
        r.profissional = &x.elaborador;
    }
}

// Built on the first call and kept for the life of the program. The rules hold no report data:
// they read the Resolvedor passed at each call, which is what lets one table serve every report.
// As they outlive the building lambda, they must capture its locals by value, never by reference.
const QHash<QString, Regra>& tabela()
{
    static const QHash<QString, Regra> t = [] {
        QHash<QString, Regra> t;
        // Inserting a name that already exists replaces its rule without notice, so each name
        // should be registered once. The names are read as Latin-1 and have to stay plain ASCII to
        // match the templates' text.
        const auto add = [&](const char* nome, Regra r) { t.insert(QString::fromLatin1(nome), std::move(r)); };
        // For rules that need just the Contexto; the wrapper drops the name and the Resolvedor's
        // state.
        const auto addCtx = [&](const char* nome, std::function<Resposta(const Contexto&)> r) {
            add(nome, [r](Resolvedor& s, const QString&) { return r(s.ctx); });
        };
        // Takes a pointer to the member, not to a row, so the row is looked up in the Contexto of
        // each call. The column name is kept as a bare pointer and must therefore be a string
        // literal. A missing column answers empty text, not nullopt.
        const auto coluna = [&](const char* nome, const Linha Contexto::*l, const char* c) {
            addCtx(nome, [l, c](const Contexto& x) -> Resposta { return col(x.*l, c); });
        };

        // The clinic and the client.
        coluna("Razao_Social_Empresa_Capa", &Contexto::clinica, "RAZAO_SOCIAL");
        coluna("Nome_Empresa_Protocolo", &Contexto::clinica, "RAZAO_SOCIAL");
        // Counts the stored characters, so it expects bare digits: 14 for a CNPJ, 11 for a CPF.
        // Another length gets no answer at all, unlike the client's CNPJ rule, which prints such a
        // value as stored.
        addCtx("CNPJ_Empresa_Capa", [](const Contexto& x) -> Resposta {
            const QString d = col(x.clinica, "CNPJ_CPF").trimmed();
            if (d.size() == 14)
                return QStringLiteral("CNPJ: ") + Geral::FormataCPFCNPJ(d);
            if (d.size() == 11)
                return QStringLiteral("CPF: ") + Geral::FormataCPFCNPJ(d);
            return std::nullopt;
        });
        addCtx("Endereco_Empresa_Capa", [](const Contexto& x) -> Resposta {
            return enderecoClinica(x) + QLatin1Char('-') + col(x.clinica, "TELEFONE");
        });
        coluna("Slogan_Empresa_Capa", &Contexto::parametrosGerais, "SLOGAN_PPRA_PCMSO");
        addCtx("Endereco_Empresa", [](const Contexto& x) -> Resposta { return enderecoClinica(x); });
        addCtx("Nome_Empresa", [](const Contexto& x) -> Resposta {
            QString s = col(x.clinica, "RAZAO_SOCIAL") + QLatin1Char('\r') + enderecoClinica(x) + QLatin1Char('-')
                + col(x.clinica, "TELEFONE") + QLatin1Char('\r');
            if (!col(x.clinica, "E_MAIL").isEmpty())
                s += QStringLiteral("EMAIL: ") + col(x.clinica, "E_MAIL");
            return s;
        });
        coluna("Site", &Contexto::clinica, "HOME_PAGE");
        addCtx("DataExtenso", [](const Contexto& x) -> Resposta {
            return Geral::PrimeiraLetraMaiuscula(x.cidadeClinica) + QStringLiteral(", ")
                + Geral::DataExtenso(x.dataAtual) + QLatin1Char('.');
        });
        addCtx("Responsavel", [](const Contexto& x) -> Resposta {
            return Geral::PrimeiraLetraMaiuscula(x.razaoSocialLicenciada.left(15));
        });
        addCtx("Nome_Cliente", [](const Contexto& x) -> Resposta {
            // The name prints if the parameter is exactly 1 and a logo is stored, or in the lilac
            // variant; in the other cases it is an empty text.
            const bool logo
                = num(x.parametros, "MOSTRAR_LOGOTIPO_CLIENTE_PPRA") == 1 && !nulo(x.parametros, "LOGOTIPO_EMPRESA");
            return logo || x.varianteLilas ? col(x.cliente, "RAZAO_SOCIAL") : QString();
        });
        coluna("Nome_Cliente_Capa", &Contexto::cliente, "RAZAO_SOCIAL");
        // The client panel's name: its caption without the panel's label,
        // which the protocols' own "Empresa: " would repeat.
        addCtx("Cliente_protocolo", [](const Contexto& x) -> Resposta {
            static const QString rotulo = QStringLiteral("Cliente: ");
            return x.legendaCliente.startsWith(rotulo) ? x.legendaCliente.mid(rotulo.size()).trimmed()
                                                       : x.legendaCliente;
        });
        addCtx("Cliente_Endereco", [](const Contexto& x) -> Resposta {
            return col(x.cliente, "ENDERECO").trimmed() + QStringLiteral(" - ") + col(x.cliente, "BAIRRO").trimmed();
        });
        addCtx("Cliente_CEPCIDADEESTADO", [](const Contexto& x) -> Resposta {
            return cep(col(x.cliente, "CEP")) + QLatin1Char('-') + x.cidadeCliente + QLatin1Char('-')
                + col(x.cliente, "ESTADO");
        });
        addCtx("Cliente_Fone",
            [](const Contexto& x) -> Resposta { return QStringLiteral("Telefone(s): ") + col(x.cliente, "TELEFONE"); });
        // A value that already has a slash, or whose length is neither 11 nor 14, is returned as
        // stored and not formatted a second time.
        addCtx("CNPJ", [](const Contexto& x) -> Resposta {
            const QString d = col(x.cliente, "CNPJ_CPF").trimmed();
            if (!d.contains(QLatin1Char('/')) && (d.size() == 11 || d.size() == 14))
                return Geral::FormataCPFCNPJ(d);
            return d;
        });
        addCtx("Cidade", [](const Contexto& x) -> Resposta {
            return x.cidadeCliente.trimmed() + QLatin1Char('-') + col(x.cliente, "ESTADO").toUpper().trimmed();
        });
        addCtx("CEP_Cliente", [](const Contexto& x) -> Resposta { return cep(col(x.cliente, "CEP")); });
        coluna("Bairro", &Contexto::cliente, "BAIRRO");
        coluna("Endereco", &Contexto::cliente, "ENDERECO");
        coluna("TelefoneCliente", &Contexto::cliente, "TELEFONE");
        addCtx("eMailCliente", [](const Contexto& x) -> Resposta { return x.emailCliente; });
        addCtx("Inscricao_Estadual", [](const Contexto& x) -> Resposta { return x.inscricaoEstadual; });
        coluna("RespLegal", &Contexto::cliente, "RESPONSAVEL");
        addCtx("NitRespLegal", [](const Contexto& x) -> Resposta {
            const QString nit = col(x.cliente, "NIT").trimmed();
            return nit.isEmpty() ? QString() : QStringLiteral("NIT:") + col(x.cliente, "NIT");
        });
        coluna("JORNADA_TRABALHO", &Contexto::cliente, "JORNADA_DE_TRABALHO");
        // An empty note answers nullopt and not empty text, so the caller sees the same result as
        // for an unknown name.
        addCtx("OBS_CNAE", [](const Contexto& x) -> Resposta {
            const QString s = col(x.cliente, "CNAE_OBS");
            return s.isEmpty() ? std::nullopt : Resposta(s);
        });
        coluna("grau_risco_obs", &Contexto::cliente, "GRAU_DE_RISCO_OBS");
        coluna("PPRA_RESP", &Contexto::cliente, "PPRA_RESPONSAVEL");
        coluna("PPRA_CARGO", &Contexto::cliente, "PPRA_RESP_CAR_FUN");
        coluna("PPRA_REGISTRO", &Contexto::cliente, "PPRA_RESP_REGISTRO");
        coluna("PPRA_ACOMP", &Contexto::cliente, "RESP_ACOMP_LEVANTAMENTOS");
        coluna("PPRA_ACOMP_CARGO", &Contexto::cliente, "RESP_ACOMP_LEV_OCUPACAO");
        addCtx("CodigoCNAE", [](const Contexto& x) -> Resposta {
            return x.cnae.isEmpty()
                ? QString()
                : CadastrosClientes::formataCNAE(x.cnae.value(QStringLiteral("CODIGO"))) + QStringLiteral("  ");
        });
        coluna("AtividadeCNAE", &Contexto::cnae, "DESCRICAO");
        coluna("GrupoCIPA", &Contexto::cnae, "GRUPO");
        addCtx("GrauDeRisco", [](const Contexto& x) -> Resposta { return col(x.cnae, "RISCO"); });
        addCtx("DataInicial", [](const Contexto& x) -> Resposta { return x.dataIni; });
        addCtx("DataFinal", [](const Contexto& x) -> Resposta { return x.dataFim; });
        addCtx("PeriodoPPRA", [](const Contexto& x) -> Resposta { return x.legendaPeriodo; });
        addCtx("TituloCronograma",
            [](const Contexto& x) -> Resposta { return QStringLiteral("Período de Referência: ") + x.legendaPeriodo; });
        // Prints the head count exactly as typed, while EMP_TOTAL_EMP prints the number read from
        // it: blank here is 0 there.
        addCtx("QtdEmpregados", [](const Contexto& x) -> Resposta { return x.qtdFunc; });
        coluna("obs_cronograma", &Contexto::parametrosGerais, "OBS_CRONOGRAMA_PPRA");
        for (int k = 1; k <= 13; ++k)
            t.insert(QStringLiteral("Mes%1").arg(k),
                [k](Resolvedor& s, const QString&) -> Resposta { return s.ctx.mesesCronograma.value(k - 1); });

        // Titles and dates.
        addCtx("TituloPGR", [](const Contexto& x) -> Resposta { return titulo(x, "PGR", "PGRTR", "A.E.T."); });
        addCtx("TituloNormaPGR", [](const Contexto& x) -> Resposta {
            static const char* const textos[] = { "NR-1 (Portaria MTE nº 344, de 21 de março de 2024)",
                "NR-18 (Portaria SEPRT nº 3.733, de 10 de fevereiro de 2020)",
                "NR-22 (Portaria MTP nº 4.219, de 20 de dezembro de 2022)" };
            return normas(x, textos, "NR-31 (Portaria nº 4.371, de 28 de dezembro de 2022)",
                "NR-17 (Portaria MTP nº 4.219, de 20 de dezembro de 2022)");
        });
        // The texts pair with the NR1, NR18 and NR22 options by position. The rural programme
        // reuses the first one, and the ergonomic analysis prints nothing.
        addCtx("TituloLeiPGR", [](const Contexto& x) -> Resposta {
            static const char* const textos[] = { "LEI Nº 6.514, de 22 de dezembro de 1977-DOU (altera o capítulo V "
                                                  "da CLT relativo à Segurança e Medicina do Trabalho)",
                "Portaria MTP nº 567, de 10 de março de 2022", "Portaria MTP nº 4.219, de 20 de dezembro de 2022" };
            return normas(x, textos, textos[0], "");
        });
        addCtx("TituloPGRExtenso", [](const Contexto& x) -> Resposta {
            return titulo(x, "PROGRAMA DE GERENCIAMENTO\rDE RISCOS",
                "PROGRAMA DE GERENCIAMENTO\rDE RISCOS NO TRABALHO RURAL", "ANÁLISE ERGONÔMICA NO TRABALHO");
        });
        addCtx("TituloPeriodoPGR", [](const Contexto& x) -> Resposta {
            return x.varianteAzul ? QStringLiteral("REVISÃO") : QStringLiteral("PERÍODO");
        });
        // Unanswered, not blank, while the PGR page is not active; the sector totals further down
        // follow the same rule.
        addCtx("TituloRespElaboracao", [](const Contexto& x) -> Resposta {
            if (!x.paginaPGRAtiva)
                return std::nullopt;
            return titulo(x, "RESPONSÁVEL(EIS) PELA ELABORAÇÃO DO PGR", "RESPONSÁVEL(EIS) PELA ELABORAÇÃO DO PGRTR",
                "RESPONSÁVEL(EIS) PELA ELABORAÇÃO DO AET");
        });
        addCtx("TituloElaboradoEm", [](const Contexto& x) -> Resposta {
            return x.elaboradoAlterado == QLatin1String("A") ? QStringLiteral("Alterado em:")
                                                             : QStringLiteral("Elaborado em:");
        });
        addCtx("PGR_ElaboradoEm", [](const Contexto& x) -> Resposta { return ddmmyyyy(x.dataElaboracaoPGR); });
        addCtx("PGR_UltimaRevisao", [](const Contexto& x) -> Resposta { return x.pgrUltimaRevisao; });
        addCtx("DataUltimaVisita", [](const Contexto& x) -> Resposta {
            return x.marcada("cgMostrarDataVisita") ? QStringLiteral("Data da Visita: ") + ddmmyyyy(x.dataVisita)
                                                    : QString();
        });
        // Shared by two names and captured by value in both, since the rules outlive this scope.
        // The ergonomic analysis has its own pair of dates.
        const auto periodoPGR = [](const Contexto& x) {
            return x.marcada("cgPGRAET") ? ddmmyyyy(x.dataAETIni) + QStringLiteral(" A ") + ddmmyyyy(x.dataAETFim)
                                         : ddmmyyyy(x.dataIniPGR) + QStringLiteral(" A ") + ddmmyyyy(x.dataFimPGR);
        };
        addCtx("Periodo_Detalhado_PGR", [periodoPGR](const Contexto& x) -> Resposta { return periodoPGR(x); });
        // The protocols' period: the PCMSO's from the PCMSO, the PGR's otherwise.
        addCtx("Periodo_Detalhado", [periodoPGR](const Contexto& x) -> Resposta {
            if (x.caminhoPCMSO)
                return ddmmyyyy(x.pcmsoIni) + QStringLiteral(" A ") + ddmmyyyy(x.pcmsoFim);
            return periodoPGR(x);
        });
        addCtx("PlanilhaTitulo", [](const Contexto&) -> Resposta {
            return QStringLiteral("PLANILHAS\r\rDE\r\rRECONHECIMENTO\r\rE\r\rANÁLISE GLOBAL");
        });
        addCtx("Paginas", [](const Contexto& x) -> Resposta {
            // Values print literally: the band rules put the page total into
            // the object's own text instead (paginas()).
            return x.marcada("cgNaoTotalizarPaginas") ? QString() : QStringLiteral(" de ");
        });
        // No rule of the document answers these: they print empty.
        for (const char* vazio : { "Capa", "NITProfissional", "Nome_Risco", "Fonte_Geradora", "Meios_Propagacao",
                 "Danos", "Medidas_de_Controle", "Recomendacoes" })
            addCtx(vazio, [](const Contexto&) -> Resposta { return QString(); });

        // The inventory, the plan and the risk map.
        addCtx("TipoAvaliacao", [](const Contexto& x) -> Resposta {
            // Without a current inventory item the assessment counts as qualitative.
            if (!x.inventario)
                return QStringLiteral("QUALITATIVA");
            const Linha& c = x.inventario->campos;
            // One of the two sources saying "Quantitativa", in exactly this spelling, is enough to
            // leave the qualitative answer.
            if (col(c, "PERFIL_EXP_TIPO_AVALIACAO") != QLatin1String("Quantitativa")
                && x.inventario->tipoAvaliacao != QLatin1String("Quantitativa"))
                return QStringLiteral("QUALITATIVA");
            // A missing or null intensity converts to 0 and so gets the pointer to the
            // environmental assessments. An intensity of 85.5 prints "QUANTITATIVA" alone, and so
            // does any value above zero.
            return c.value(QStringLiteral("PERFIL_EXP_INTENS_CONC")).toDouble() <= 0
                ? QStringLiteral("QUANTITATIVA\r(Vide Avaliações Ambientais)")
                : QStringLiteral("QUANTITATIVA");
        });
        addCtx("PGR_DescPerigo",
            [](const Contexto& x) -> Resposta { return x.inventario ? x.inventario->descPerigo : QString(); });
        addCtx("PGR_DescAgente",
            [](const Contexto& x) -> Resposta { return x.inventario ? x.inventario->descAgente : QString(); });
        addCtx("PGR_DescRisco", [](const Contexto& x) -> Resposta {
            return x.inventario ? DadosPGR::descRisco(x.inventario->idRisco) : QString();
        });
        // An agent without an entry in efeitosAgente gives empty text.
        addCtx("PGR_PossiveisLeoes", [](const Contexto& x) -> Resposta {
            return x.inventario ? x.efeitosAgente.value(x.inventario->idAgente) : QString();
        });
        addCtx("QTD_FUNC_SETOR", [](const Contexto&) -> Resposta { return 0; });
        // Accepts a null pointer, so both callers can pass the period of an item that may not be
        // there. Only the start is tested: with a valid start and an invalid end the text stops
        // after " a ".
        const auto previsao = [](const DadosPGR::Periodo* p) -> Resposta {
            if (!p || !p->inicio.isValid())
                return QString();
            return p->inicio.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" a ")
                + p->fim.toString(QStringLiteral("dd/MM/yy"));
        };
        addCtx("PrevisaoPlanoDtIniDtFim",
            [previsao](const Contexto& x) { return previsao(x.plano ? &x.plano->periodo : nullptr); });
        addCtx("PrevisaoPlanoDtIniDtFimGenericas",
            [previsao](const Contexto& x) { return previsao(x.generica ? &x.generica->periodo : nullptr); });
        for (const char* tam : { "Peq", "Med", "Gra" })
            for (int i = 1; i <= 5; ++i)
                t.insert(
                    QString::fromLatin1(tam) + QString::number(i), [](Resolvedor& s, const QString& n) -> Resposta {
                        // One rule body serves all fifteen names, Peq1 to Gra5: the name asked for
                        // is itself the key handed to campo().
                        return s.ctx.agentes ? s.ctx.agentes->campo(n) : QString();
                    });

        // Head counts and the SESMT.
        addCtx("EMP_TOTAL_EMP", [](const Contexto& x) -> Resposta { return qint64(inteiro(x.qtdFunc)); });
        addCtx("EMP_TOTAL_FEM", [](const Contexto& x) -> Resposta { return qint64(inteiro(x.qtdFem)); });
        addCtx("EMP_TOTAL_MASC", [](const Contexto& x) -> Resposta { return qint64(inteiro(x.qtdMasc)); });
        addCtx("EMP_TOTAL_MEN", [](const Contexto& x) -> Resposta { return qint64(inteiro(x.qtdMen)); });
        addCtx("TotalMasculinoSetor",
            [](const Contexto& x) -> Resposta { return x.paginaPGRAtiva ? Resposta(x.totMasculino) : std::nullopt; });
        addCtx("TotalFemininoSetor",
            [](const Contexto& x) -> Resposta { return x.paginaPGRAtiva ? Resposta(x.totFeminino) : std::nullopt; });
        addCtx("TotalGeralSetor",
            [](const Contexto& x) -> Resposta { return x.paginaPGRAtiva ? Resposta(x.totGeral) : std::nullopt; });
        // The five SESMT figures were sized once in carrega(); changing the head count afterwards
        // does not change them.
        addCtx("DIM_SESMT_TecSegTrab", [](const Contexto& x) -> Resposta { return x.sesmt.tecnicos; });
        addCtx("DIM_SESMT_EngSegTrab", [](const Contexto& x) -> Resposta { return x.sesmt.engenheiros; });
        addCtx("DIM_SESMT_AuxEnfTrab", [](const Contexto& x) -> Resposta { return x.sesmt.auxiliaresEnfermagem; });
        addCtx("DIM_SESMT_EnfermTrab", [](const Contexto& x) -> Resposta { return x.sesmt.enfermeiros; });
        addCtx("DIM_SESMT_MedicoTrab", [](const Contexto& x) -> Resposta { return x.sesmt.medicos; });

        // The responsible professionals.
        const auto prof = [&](const char* nome, std::function<Resposta(const Resolvedor&, const Linha&)> r) {
            // Makes the choice of professional before running the rule, and hands over an empty
            // row when none was chosen. The rules therefore need no null test, and a signature
            // without a professional prints its labels with nothing after them.
            add(nome, [r](Resolvedor& s, const QString& n) -> Resposta {
                escolheProfissional(s, n);
                static const Linha vazia;
                return r(s, s.profissional ? *s.profissional : vazia);
            });
        };
        prof("Qualificacao", [](const Resolvedor&, const Linha& m) -> Resposta { return col(m, "QUALIFICACAO"); });
        prof("ElaboradorPPRA", [](const Resolvedor& s, const Linha& m) -> Resposta {
            if (num(s.ctx.parametrosGerais, "PPRA_MAIS_DE_UM_RESPONSAVEL") >= 1)
                return col(s.ctx.parametrosGerais, "PPRA_RESPONSAVEIS");
            // The registration number always comes from the CRM column; TIPO only chooses its
            // label. Example: TIPO "E" with CRM "12345" prints "CREA 12345" on the second line,
            // and a type other than "M" or "E" prints "MTE 12345".
            const QString tipo = col(m, "TIPO");
            const QString tit = tipo == QLatin1String("M") ? QStringLiteral("CRM")
                : tipo == QLatin1String("E")               ? QStringLiteral("CREA")
                                                           : QStringLiteral("MTE");
            return col(m, "NOME") + QLatin1Char('\r') + tit + QLatin1Char(' ') + col(m, "CRM") + QLatin1Char('\r')
                + QStringLiteral("NIT: ") + col(m, "NIT");
        });
        prof("MTB", [](const Resolvedor&, const Linha& m) -> Resposta { return col(m, "REG_MTB"); });
        // This name and the next print nothing, yet going through prof they still run the choice
        // of professional like the others.
        prof("TituloCREA", [](const Resolvedor&, const Linha&) -> Resposta { return std::nullopt; });
        prof("CREA", [](const Resolvedor&, const Linha&) -> Resposta { return std::nullopt; });
        prof("Assinatura_EngSeg", [](const Resolvedor&, const Linha& m) -> Resposta {
            return col(m, "NOME") + QStringLiteral("\rEng.Seg.Trab. - CREA:") + col(m, "CRM").trimmed()
                + QStringLiteral("\rReg.MTb:") + col(m, "REG_MTB").trimmed();
        });
        prof("Assinatura_TecSeg", [](const Resolvedor&, const Linha& m) -> Resposta {
            return col(m, "NOME") + QStringLiteral("\rTéc.Seg.Trab. - Reg.MTb:") + col(m, "REG_MTB");
        });
        // Registered with add and not with prof, so it makes no choice of its own: it reads the
        // professional left by an earlier name and is empty if none was asked before it.
        add("CEP_MEDICO", [](Resolvedor& s, const QString&) -> Resposta {
            return s.profissional ? cep(col(*s.profissional, "CEP")) : QString();
        });

        // The rich texts.
        addCtx("RTFIntroducaoPGR", [](const Contexto& x) -> Resposta { return x.rtfIntroducao; });
        addCtx("RTFTextoPadraoPGR", [](const Contexto& x) -> Resposta { return x.rtfTextoPadrao; });
        addCtx("RTFConclusaoPGR", [](const Contexto& x) -> Resposta { return x.rtfConclusao; });
        addCtx("RTFAnexosPGR", [](const Contexto& x) -> Resposta { return x.anexo; });

        // The CIPA page.
        for (const QString& n : nomesCipa())
            t.insert(n, cipa);
        // Decided apart from cipa(), without touching its counters. With a CEI, works of up to 180
        // days get the provisional committee, and a missing duration reads as 0 and falls there
        // too. Example: 200 days give "CIPA CENTRALIZADA" with 70 employees and "CIPA" with 71.
        addCtx("TipoCipa", [](const Contexto& x) -> Resposta {
            if (col(x.cliente, "CEI").trimmed().isEmpty())
                return QStringLiteral("CIPA");
            if (num(x.cliente, "DURACAO_OBRA") <= 180)
                return QStringLiteral("COMISSÃO PROVISÓRIA DE PREVENÇÃO DE ACIDENTES");
            return inteiro(x.qtdFunc) <= 70 ? QStringLiteral("CIPA CENTRALIZADA") : QStringLiteral("CIPA");
        });
        return t;
    }();
    return t;
}

} // namespace

Resolvedor::Resolvedor(const Contexto& c)
    : ctx(c)
{
    // The signature objects of the cover follow the options alone.
    for (int i = 1; i <= 4; ++i) {
        // All eight signature objects start hidden, so the code below has to name just those to
        // show.
        m_vis.insert(QStringLiteral("NomeAssinatura%1").arg(i), false);
        m_vis.insert(QStringLiteral("PAssinatura%1").arg(i), false);
    }
    // The option must be both visible in the assistant and marked: a mark left on a hidden option
    // does not count.
    const bool img = ctx.opcoes && ctx.opcoes->visivel(QStringLiteral("cgImgAssinaturaCapaPPRA"))
        && ctx.marcada("cgImgAssinaturaCapaPPRA");
    bool memo = true;
    if (img) {
        const bool eng = ctx.marcada("labelEngenheiroSeguranca");
        const bool tec = ctx.marcada("LabelTecSeguranca");
        QList<int> mostra;
        // Objects 3 and 4 are for both signatures together; a single one uses 1 for the engineer
        // or 2 for the technician. With neither role marked the list stays empty and no signature
        // shows.
        if (eng && tec)
            mostra = { 3, 4 };
        else if (eng)
            mostra = { 1 };
        else if (tec)
            mostra = { 2 };
        memo = false;
        // Several responsible persons cancel the single signatures and bring memo507 back, in step
        // with escolheProfissional(), which selects nobody in that case.
        if (num(ctx.parametrosGerais, "PPRA_MAIS_DE_UM_RESPONSAVEL") > 0) {
            mostra.clear();
            memo = true;
        }
        for (int i : mostra) {
            m_vis.insert(QStringLiteral("NomeAssinatura%1").arg(i), true);
            m_vis.insert(QStringLiteral("PAssinatura%1").arg(i), true);
        }
    }
    m_vis.insert(QStringLiteral("memo507"), memo);
}

// The name must match exactly, case included. The rule receives the resolver itself, and some
// change its counters, its chosen professional or its visibility map, so asking for a name is not
// a pure read. The name is passed on because cipa and the Peq, Med and Gra rules serve several.
std::optional<QVariant> Resolvedor::frxGeralGetValue(const QString& nome)
{
    const auto& t = tabela();
    const auto it = t.constFind(nome);
    if (it == t.constEnd())
        return std::nullopt;
    return it.value()(*this, nome);
}

QStringList Resolvedor::nomes()
{
    QStringList l = tabela().keys();
    // QHash gives its keys in no fixed order; sorting makes the list the same on each run.
    l.sort();
    return l;
}

// Fills the rows of ctx in dependency order: the client before its city and activity code, the
// activity code before the sizes. ctx.qtdFunc has to hold the head count already, as the CIPA and
// SESMT figures are computed from it here and not updated later.
void carrega(zk::data::Connection& c, Contexto& ctx, int idCliente, int idEmpresa, int idUsuario,
    const QString& elaborador, const QString& engenheiro, const QString& tecnico)
{
    ctx.clinica = linha(
        c, QStringLiteral("SELECT * FROM CLINICA WHERE ID_EMPRESA = :E"), { { QStringLiteral("E"), idEmpresa } });
    ctx.cidadeClinica = Geral::RetornaNomeCidade(c, num(ctx.clinica, "CIDADE"), col(ctx.clinica, "ESTADO"));
    ctx.cliente = linha(
        c, QStringLiteral("SELECT * FROM CLIENTE WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), idCliente } });
    ctx.cidadeCliente = Geral::RetornaNomeCidade(c, num(ctx.cliente, "CIDADE"), col(ctx.cliente, "ESTADO").toUpper());
    // A client without a code skips the query and keeps an empty row, which the rules test with
    // isEmpty().
    const QString cnae = col(ctx.cliente, "CNAE").trimmed();
    ctx.cnae = cnae.isEmpty()
        ? Linha()
        : linha(c, QStringLiteral("SELECT * FROM CNAE WHERE CODIGO = :C"), { { QStringLiteral("C"), cnae } });
    ctx.parametros = linha(c, QStringLiteral("SELECT * FROM PARAMETROS WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("U"), idUsuario } });
    ctx.parametrosGerais = ParametrosGerais::le(c).colunas();
    // Finds a professional by exact name. An empty name gives an empty row without a query, and of
    // two active people with the same name the first row returned is used. The IS NULL test is
    // needed because in SQL a null INATIVO does not satisfy "<> 1", which would leave those
    // professionals out.
    const auto medico = [&](const QString& nome) {
        return nome.isEmpty() ? Linha()
                              : linha(c,
                                  QStringLiteral("SELECT * FROM MEDICO WHERE NOME = :N AND "
                                                 "(INATIVO IS NULL OR INATIVO <> 1)"),
                                  { { QStringLiteral("N"), nome } });
    };
    ctx.elaborador = medico(elaborador);
    ctx.engenheiro = medico(engenheiro);
    ctx.tecnico = medico(tecnico);
    const int n = inteiro(ctx.qtdFunc);
    const int g = num(ctx.cnae, "RISCO");
    // num() turns a missing risk grade into 0, so the presence test is made on the row itself.
    // Without a grade the two CIPA figures are not assigned here, and cipa() does not read them in
    // that case either.
    if (!ctx.cnae.isEmpty() && !nulo(ctx.cnae, "RISCO")) {
        ctx.cipaEfetivosGrau = Contagens::totalCipeiros(c, g, QStringLiteral("E"), n);
        ctx.cipaSuplentesGrau = Contagens::totalCipeiros(c, g, QStringLiteral("S"), n);
    }
    // Runs even without a risk grade, which then goes in as 0.
    ctx.sesmt = SESMT::dimensiona(c, idCliente, n, g);
}

// Turns a stored rich text into RTF for the report. The client's values are put in between loading
// and saving, on the parsed document, so the substitution works on the text itself and not on the
// stored markup.
QString textoRico(zk::data::Connection& c, int idCliente, const QByteArray& armazenado)
{
    QTextDocument doc;
    zk::richtext::loadDocument(&doc, armazenado);
    Geral::SubstituiVariaveisVelmora(c, idCliente, doc);
    // Latin-1 maps each byte to one character, so the saved bytes reach the report string
    // unchanged.
    return QString::fromLatin1(zk::richtext::saveDocument(&doc));
}

} // namespace VariaveisPGR
