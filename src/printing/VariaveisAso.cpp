/*
 * Answers the named variables of an ASO printout from the data gathered in a Contexto. A table
 * built once maps each name to a rule, a function that reads the context and returns an optional
 * QVariant. The result has three states: no answer (nullopt), answered as blank (an invalid
 * QVariant), or a value, and callers can tell them apart. frRelatorioAsoGetValue runs the rule of
 * one name and variaveisAso runs the whole table, leaving out names without an answer. The rules
 * share small helpers for the walk-in client, the exam type, the hidden dates and the coordinator,
 * so a change in a helper reaches several variables at once.
 */
#include "printing/VariaveisAso.h"
#include "printing/VariaveisDeclaracoes.h"

#include "core/Geral2.h"
#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralPrecos.h"
#include "core/GeralTextos.h"
#include "core/Variantes.h"
#include "medical_record/TiposFicha.h"
#include "printing/LayoutAso.h"
#include "printing/ListasAso.h"
#include "printing/TabelaTemporaria.h"
#include "printing/VariaveisComuns.h"

#include <functional>

namespace ImpressaoFicha {

namespace {

using Resposta = std::optional<QVariant>;
using Regra = std::function<Resposta(const Contexto&)>;

// Stands for "this rule has nothing to say": variaveisAso leaves such a name out of its result,
// while a name answered by vazio() stays in it with a blank value.
const Resposta kSemResposta = std::nullopt;

// The optional is filled, but with an invalid QVariant. Returning nullopt here would turn a
// deliberate blank into a missing answer.
Resposta vazio()
{
    return QVariant();
}

// An empty string still makes a valid QVariant, so txt(QString()) and vazio() differ for a caller
// that tests isValid().
Resposta txt(const QString& s)
{
    return QVariant(s);
}

// The value stays a QDate inside the variant and is not turned into text here, so the date format
// is left to whoever prints it.
Resposta dataOuVazio(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

QString col(const Linha& l, const char* coluna)
{
    return texto(l, QString::fromLatin1(coluna));
}

int num(const Linha& l, const char* coluna)
{
    return inteiro(l, QString::fromLatin1(coluna));
}

QDate dt(const Linha& l, const char* coluna)
{
    return data(l, QString::fromLatin1(coluna));
}

// An installation variant, bound or not to the record's client.
bool variante(const Contexto& ctx, V v)
{
    return Variantes::instalacao().ativa(v, num(ctx.ficha, "ID_CLIENTE"));
}

// One active variant of the list is enough; an empty list gives false.
bool algumaVariante(const Contexto& ctx, std::initializer_list<V> vs)
{
    for (V n : vs)
        if (variante(ctx, n))
            return true;
    return false;
}

// The characters of `digitos` laid on `modelo` by position ('#' a character).
QString mascara(const QString& digitos, const QString& modelo)
{
    // The text is expected without punctuation, since every character of it takes up one '#'.
    // "12345678" on "#####-###" gives "12345-678".
    QString s;
    int i = 0;
    for (const QChar c : modelo) {
        // Stops as soon as the characters run out, so no separator is left hanging: "12345" on
        // "#####-###" gives "12345" without the dash. Characters beyond the last '#' are dropped.
        if (i >= digitos.size())
            break;
        s += c == QLatin1Char('#') ? digitos.at(i++) : c;
    }
    return s;
}

QString cep(const QString& s)
{
    return mascara(s, QStringLiteral("#####-###"));
}

QString tituloCase(const QString& s)
{
    return Geral::PrimeiraLetraMaiuscula(s, true);
}

// ---- employee ---------------------------------------------------------

bool estrangeiro(const Contexto& ctx)
{
    return col(ctx.empregado, "ESTRANGEIRO") == QLatin1String("S");
}

// The editor's CPF label: the formatted CPF of an 11-digit number.
QString cpfEditor(const Contexto& ctx)
{
    // Only a stored text of exactly 11 characters counts. Callers read an empty result as "no CPF"
    // and move on to another document.
    const QString cpf = col(ctx.empregado, "CPF");
    return cpf.size() == 11 ? Geral::formataCPF(cpf) : QString();
}

QString rgCompleto(const Contexto& ctx)
{
    const Linha& e = ctx.empregado;
    return Geral::JuntaPartes(col(e, "RG"),
        { { QStringLiteral("/"), col(e, "RG_ORGAO_EXPEDIDOR") }, { QStringLiteral("-"), col(e, "RG_ESTADO") } });
}

// The separators are written even when the series or the state is empty, so callers that need a
// real document test the CTPS column first.
QString ctps(const Contexto& ctx)
{
    const Linha& e = ctx.empregado;
    return QStringLiteral("CTPS: ") + col(e, "CTPS") + QStringLiteral(" S-") + col(e, "CTPS_SERIE") + QLatin1Char('-')
        + col(e, "CTPS_ESTADO");
}

// Under either variant the variables DocumentoRG, TituloIdentidade, OrgaoEmissor and
// TitOrgaoEmissor go blank together. RG, TitRG and Identidade do not consult this test.
bool semIdentidade(const Contexto& ctx)
{
    return algumaVariante(ctx, { V::V31, V::V07 });
}

// The first document found wins: foreign document, RG, CPF, then CTPS. `especial` changes the
// labels and the separator before the RG's state, ignores Variante32, and adds OUTRO_DOCUMENTO as
// a last resort.
Resposta documentoIdentificacao(const Contexto& ctx, bool especial)
{
    const Linha& e = ctx.empregado;
    // A foreign employee stops here even when ESTRANGEIRO_DOC is empty; the Brazilian documents
    // are not tried for them.
    if (estrangeiro(ctx))
        return txt((especial ? QStringLiteral("Doc.Estrangeiro: ") : QString()) + col(e, "ESTRANGEIRO_DOC"));
    if (!col(e, "RG").isEmpty())
        return txt(especial ? QStringLiteral("R.G.: ")
                    + Geral::JuntaPartes(col(e, "RG"),
                        { { QStringLiteral(" "), col(e, "RG_ORGAO_EXPEDIDOR") },
                            { QStringLiteral("-"), col(e, "RG_ESTADO") } })
                            : QStringLiteral("RG: ")
                    + Geral::JuntaPartes(col(e, "RG"),
                        { { QStringLiteral(" "), col(e, "RG_ORGAO_EXPEDIDOR") },
                            { QStringLiteral(" "), col(e, "RG_ESTADO") } }));
    // In the ordinary form Variante32 skips the CPF, so an employee without RG falls through to
    // the CTPS. The special form prints the CPF regardless.
    if (!cpfEditor(ctx).isEmpty() && (especial || !variante(ctx, V::V32)))
        return txt(QStringLiteral("CPF: ") + cpfEditor(ctx));
    if (!col(e, "CTPS").isEmpty())
        return txt(ctps(ctx));
    if (especial && !col(e, "OUTRO_DOCUMENTO").isEmpty())
        return txt(col(e, "OUTRO_DOCUMENTO"));
    return kSemResposta;
}

// The CPF is tested before the RG here, the other way round from documentoIdentificacao: an
// employee holding both gets "CPF" from this rule and the RG line from that one.
Resposta tipoDocumento(const Contexto& ctx)
{
    if (estrangeiro(ctx))
        return txt(QStringLiteral("Doc.Estrangeiro"));
    if (!cpfEditor(ctx).isEmpty())
        return txt(QStringLiteral("CPF"));
    if (!col(ctx.empregado, "RG").isEmpty())
        return txt(QStringLiteral("CI"));
    if (!col(ctx.empregado, "CTPS").isEmpty())
        return txt(QStringLiteral("CTPS"));
    return kSemResposta;
}

Resposta estadoCivil(const Contexto& ctx)
{
    // The variants must match those that suppress TitEstadoCivil in the table, or the title would
    // print without its value or the value without its title.
    if (algumaVariante(ctx, { V::V31, V::V17 }))
        return vazio();
    static const QStringList estados
        = { QStringLiteral("SOLTEIRO(A)"), QStringLiteral("CASADO(A)"), QStringLiteral("VIÚVO(A)"),
              QStringLiteral("SEPARADO(A)"), QStringLiteral("DIVORCIADO(A)"), QStringLiteral("UNIÃO ESTÁVEL") };
    bool ok = false;
    const int i = col(ctx.empregado, "ESTADO_CIVIL").toInt(&ok);
    // The stored codes count from 1 and the list from 0: "2" reads estados.at(1), "CASADO(A)".
    // Text that is not a number, 0, or 7 and above gives no answer; without this test at() would
    // be called out of range.
    if (!ok || i < 1 || i > estados.size())
        return kSemResposta;
    return txt(estados.at(i - 1));
}

// ---- client -----------------------------------------------------------

// The record's client is the clinic's walk-in client.
bool avulso(const Contexto& ctx)
{
    return Geral2::IsSelAvulso(
        col(ctx.cliente, "RAZAO_SOCIAL"), col(ctx.parametrosGerais, "NOME_CLIENTE_SEM_CONTRATO"));
}

// Decides where walk-in data comes from: when on, the clienteAvulso row; when off, mostly the
// client columns typed on the employee's row.
bool avulsoCadastrado(const Contexto& ctx)
{
    return num(ctx.parametrosGerais, "AVULSO_CADASTRADO") >= 1;
}

// Registration can be switched on while the context carries no walk-in row, so callers that need
// the row check for it separately.
bool temLinhaAvulso(const Contexto& ctx)
{
    return !ctx.clienteAvulso.isEmpty();
}

// A client document masked by its length: 11 characters the CPF mask, any
// other the CNPJ mask (letters of the alphanumeric CNPJ kept).
QString documentoMascarado(const QString& guardado)
{
    // Normalised first because the length decides the mask.
    const QString s = Geral::NormalizaCNPJ(guardado);
    if (s.isEmpty())
        return {};
    return s.size() == 11 ? Geral::formataCPF(s) : Geral::formatacnpj(s);
}

// The client document printed: (the stored document used, its masked text).
struct DocumentoCliente {
    // The stored text is kept beside the masked one so that cnpjCpfAso can choose its title from
    // the number itself. Both are empty when there is no document to print.
    QString guardado;
    QString mascarado;
};

DocumentoCliente documentoCliente(const Contexto& ctx)
{
    if (avulso(ctx)) {
        // The unregistered walk-in client, or a registered one without its row, has no document;
        // the document of the clinic's generic client is not used in its place.
        if (!avulsoCadastrado(ctx) || !temLinhaAvulso(ctx))
            return {};
        const QString d = col(ctx.clienteAvulso, "CNPJ_CPF");
        // A walk-in row holding exactly fourteen nines is treated as having no document, so
        // cnpjCliente and cnpjCpfAso come out blank. The comparison is on the stored text, before
        // any normalising.
        if (d == QLatin1String("99999999999999"))
            return {};
        return { d, documentoMascarado(d) };
    }
    const QString d = col(ctx.cliente, "CNPJ_CPF");
    return { d, documentoMascarado(d) };
}

// Holds for coordination type 2 alone, although semCoordenacao covers types 2 and 3. An empty
// NOME_CLIENTE on the record lets the usual name rules run.
bool semCoordenacaoComNome(const Contexto& ctx)
{
    return num(ctx.cliente, "COORDENACAO_TIPO") == 2 && !col(ctx.ficha, "NOME_CLIENTE").isEmpty();
}

// Order of precedence: the name written on the record for coordination type 2, then the walk-in
// sources, then the registered client. nomeClienteComTitulo walks the same branches, so a change
// here belongs there too.
Resposta nomeCliente(const Contexto& ctx)
{
    if (semCoordenacaoComNome(ctx))
        return txt(col(ctx.ficha, "NOME_CLIENTE"));
    if (avulso(ctx)) {
        if (!avulsoCadastrado(ctx))
            return txt(col(ctx.empregado, "NOME_CLIENTE"));
        // A registered walk-in without its row gives no answer, not the generic client's name.
        return temLinhaAvulso(ctx) ? txt(col(ctx.clienteAvulso, "RAZAO_SOCIAL")) : kSemResposta;
    }
    return txt(col(ctx.cliente, "RAZAO_SOCIAL"));
}

// The same name as nomeCliente, under a heading line that ends in a carriage return. The "CNPJ: "
// label stays even when documentoCliente finds no document.
Resposta nomeClienteComTitulo(const Contexto& ctx)
{
    const QString titulo
        = QStringLiteral("Empresa:           CNPJ: ") + documentoCliente(ctx).mascarado + QLatin1Char('\r');
    if (semCoordenacaoComNome(ctx))
        return txt(titulo + col(ctx.ficha, "NOME_CLIENTE"));
    if (avulso(ctx)) {
        // This branch uses a shorter heading without the CNPJ label, as documentoCliente has
        // nothing to offer for an unregistered walk-in.
        if (!avulsoCadastrado(ctx))
            return txt(QStringLiteral("Empresa:\r") + col(ctx.empregado, "NOME_CLIENTE"));
        return temLinhaAvulso(ctx) ? txt(titulo + col(ctx.clienteAvulso, "RAZAO_SOCIAL")) : kSemResposta;
    }
    return txt(titulo + col(ctx.cliente, "RAZAO_SOCIAL"));
}

// A client column, from the walk-in row for the walk-in client.
Resposta colunaCliente(const Contexto& ctx, const char* coluna)
{
    if (avulso(ctx)) {
        if (!avulsoCadastrado(ctx))
            return vazio();
        // A registered walk-in without its row falls through to the generic client's own column
        // below, whereas nomeCliente gives no answer in that case.
        if (temLinhaAvulso(ctx))
            return txt(col(ctx.clienteAvulso, coluna));
    }
    return txt(col(ctx.cliente, coluna));
}

// The answer is a number, not text. For a walk-in it is the record's walk-in id; otherwise it is
// read from the employee's row, not from the record.
Resposta codigoCliente(const Contexto& ctx)
{
    if (avulso(ctx)) {
        if (!avulsoCadastrado(ctx))
            return vazio();
        return QVariant(num(ctx.ficha, "ID_CLIENTE_AVULSO"));
    }
    return QVariant(num(ctx.empregado, "ID_CLIENTE"));
}

Resposta cnpjCliente(const Contexto& ctx)
{
    const QString d = documentoCliente(ctx).mascarado;
    return d.isEmpty() ? vazio() : txt(d);
}

Resposta cnpjCpfAso(const Contexto& ctx)
{
    const DocumentoCliente d = documentoCliente(ctx);
    if (d.mascarado.isEmpty())
        return vazio();
    // By the length of the number itself, so a document stored with its mask keeps its title.
    const bool cnpj = Geral::NormalizaCNPJ(d.guardado).size() == 14;
    return txt((cnpj ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ")) + d.mascarado);
}

// Gives "street - district - city-state-CEP:12345-678", with the separators kept when a part is
// empty. The city comes as an argument because the context holds the city names apart from the
// rows.
QString enderecoCompleto(const Linha& l, const QString& cidade)
{
    const QString uf = col(l, "ESTADO");
    return col(l, "ENDERECO") + QStringLiteral(" - ") + col(l, "BAIRRO") + QStringLiteral(" - ") + cidade
        + QLatin1Char('-') + uf + QStringLiteral("-CEP:") + cep(col(l, "CEP"));
}

Resposta endCliente(const Contexto& ctx)
{
    // Print type "5" only matters for the unregistered walk-in client, where it extends the street
    // with district, city and state.
    const bool tipo5 = col(ctx.parametrosGerais, "ASO_TIPO_IMPRESSAO") == QLatin1String("5");
    if (avulso(ctx)) {
        if (!avulsoCadastrado(ctx)) {
            const Linha& e = ctx.empregado;
            if (!tipo5)
                return txt(col(e, "ENDERECO_CLIENTE"));
            return txt(col(e, "ENDERECO_CLIENTE") + QStringLiteral(" - ") + col(e, "BAIRRO_CLIENTE")
                + QStringLiteral(" - ") + ctx.cidadeClienteEmpregado + QLatin1Char('-') + col(e, "ESTADO_CLIENTE"));
        }
        // A registered walk-in gets the full address whether or not Variante26 is on; for an
        // ordinary client that variant is what brings the full address.
        return txt(enderecoCompleto(ctx.clienteAvulso, ctx.cidadeClienteAvulso));
    }
    if (variante(ctx, V::V26))
        return txt(enderecoCompleto(ctx.cliente, ctx.cidadeCliente));
    // Print type "5" without the variant prints the client's street too.
    return txt(col(ctx.cliente, "ENDERECO"));
}

// ---- exam type and dates ----------------------------------------------

QString textoTipo(const Contexto& ctx)
{
    // A text set in the editor wins and is returned as typed; only the fallback description is put
    // in capitals here. Rules that need capitals in both cases apply toUpper() themselves.
    return ctx.editor.tipoExameFicha.isEmpty() ? TiposFicha::descricaoTipo(col(ctx.ficha, "TIPO_EXAME")).toUpper()
                                               : ctx.editor.tipoExameFicha;
}

bool tipoE(const Contexto& ctx, const QString& codigo)
{
    return tipoExameCodigo(ctx) == codigo;
}

// The dates of the graphic ASO are off by the parameters.
bool semDatasGrafico(const Contexto& ctx)
{
    // Both conditions are needed: the switch has no effect under a print type other than "1".
    return num(ctx.parametrosGerais, "NAO_MOSTRAR_DATA_NO_ASO_GRAFICO") == 1
        && col(ctx.parametrosGerais, "ASO_TIPO_IMPRESSAO") == QLatin1String("1");
}

// Type "6" ignores the editor's text: it prints "COMPLEMENTAR(ES)", or the record's category under
// Variante10. The other types print textoTipo in capitals, except where Variante07 renames the
// risk change.
Resposta descExame(const Contexto& ctx)
{
    const QString tipo = textoTipo(ctx).toUpper();
    if (!tipoE(ctx, QStringLiteral("6"))) {
        // Comes before the general return, so under Variante07 the fixed wording also replaces a
        // text set in the editor.
        if (variante(ctx, V::V07) && tipoE(ctx, TiposFicha::kMudancaRiscos))
            return txt(QStringLiteral("MUDANÇA DE FUNÇÃO"));
        return txt(tipo);
    }
    if (!variante(ctx, V::V10))
        return txt(QStringLiteral("COMPLEMENTAR(ES)"));
    static const QStringList categorias = { QStringLiteral("ADMISSIONAL"), QStringLiteral("PERIODICO"),
        QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"), QStringLiteral("RETORNO AO TRABALHO"),
        QStringLiteral("DEMISSIONAL") };
    bool ok = false;
    const int c = col(ctx.ficha, "CATEGORIA_EXPORADICO").toInt(&ok);
    // These categories count from 0, unlike the marital status codes: "1" gives "PERIODICO" and
    // "4" gives "DEMISSIONAL". A code outside 0 to 4, or one that is not a number, prints blank.
    return ok && c >= 0 && c < categorias.size() ? txt(categorias.at(c)) : vazio();
}

// The conclusion date is preferred and the exam date is the fallback. Data_Exame does not use this
// and shows DATA_EXAME itself, so the two can print different dates for one record.
QDate dataConcluidaOuExame(const Contexto& ctx)
{
    const QDate c = dt(ctx.ficha, "DATA_CONCLUSAO");
    return c.isValid() ? c : dt(ctx.ficha, "DATA_EXAME");
}

Resposta dataExame(const Contexto& ctx)
{
    if (semDatasGrafico(ctx) || ctx.editor.dataExameNaoMostrar)
        return vazio();
    return dataOuVazio(dt(ctx.ficha, "DATA_EXAME"));
}

// Hidden dates give a blank and a dismissal exam gives no answer, both before the return date is
// looked at. After that the later tests can only turn the result into a blank.
Resposta dataValidade(const Contexto& ctx)
{
    if (semDatasGrafico(ctx) || ctx.editor.dataProxPeriodicoNaoMostrar)
        return vazio();
    if (tipoE(ctx, TiposFicha::kDemissional))
        return kSemResposta;
    // Without a valid DATA_RETORNO this stays "no answer" unless a test below blanks it;
    // quatroViasDataValidade answers blank in the same case.
    Resposta r = kSemResposta;
    const QDate retorno = dt(ctx.ficha, "DATA_RETORNO");
    if (retorno.isValid())
        r = QVariant(retorno);
    // Under any of these variants an unfinished record shows no validity: with a valid
    // DATA_RETORNO, Variante27 on and no DATA_CONCLUSAO, the date just set is replaced by a blank.
    if (algumaVariante(ctx, { V::V27, V::V19, V::V10, V::V29 }) && !dt(ctx.ficha, "DATA_CONCLUSAO").isValid())
        r = vazio();
    // For a return-to-work exam the parameter drops the next date even when the record holds one.
    if (tipoE(ctx, TiposFicha::kRetorno) && num(ctx.parametrosGerais, "PROX_PERIO_RETOR_TRAB") > 0)
        r = vazio();
    return r;
}

// Obeys the editor's box and the dismissal rule only. The graphic-ASO switch, the variants and the
// return-to-work parameter of dataValidade do not apply here.
Resposta quatroViasDataValidade(const Contexto& ctx)
{
    if (ctx.editor.dataProxPeriodicoNaoMostrar)
        return vazio();
    if (tipoE(ctx, TiposFicha::kDemissional))
        return kSemResposta;
    return dataOuVazio(dt(ctx.ficha, "DATA_RETORNO"));
}

// The day has no leading zero and two blanks stand before the year. An invalid date gives an empty
// text, so no stray "de" is printed.
QString dataPorExtenso(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QString::number(d.day()) + QStringLiteral(" de ") + Geral::MesExtenso(d.month()) + QStringLiteral(" de  ")
        + QString::number(d.year());
}

// Prints the place followed by a full stop; no date is added. `grafico` makes the switch for the
// graphic ASO count as well as the editor's box.
Resposta localData(const Contexto& ctx, bool grafico)
{
    if ((grafico && semDatasGrafico(ctx)) || ctx.editor.localDataNaoMostrar)
        return vazio();
    return txt(col(ctx.ficha, "LOCAL") + QLatin1Char('.'));
}

// The place and the exam date in words, from the record's own date.
Resposta localDataExtenso(const Contexto& ctx)
{
    // The hiding switches used by localData are not consulted here. Without a valid date the
    // result is the place, a blank and the full stop.
    const QDate d = dt(ctx.ficha, "DATA_EXAME");
    return txt(tituloCase(col(ctx.ficha, "LOCAL")) + QLatin1Char(' ')
        + (d.isValid() ? Geral::DataExtenso(d) : QString()) + QLatin1Char('.'));
}

// ---- exams ------------------------------------------------------------

bool ligado(const Linha& l, const char* coluna)
{
    return num(l, coluna) > 0;
}

// An exam whose result is "D" appears only when MOSTRA_NAO_REALIZADOS is 1, read from `parametros`
// and not from `parametrosGerais`. The exam text and the exam columns both filter through here, so
// they hide the same exams.
bool mostrado(const Contexto& ctx, const ExameFicha& e)
{
    return e.resultado != QLatin1String("D") || num(ctx.parametros, "MOSTRA_NAO_REALIZADOS") == 1;
}

// With the switch on, the date printed is the one in dataMarcacao instead of dataResultado. Either
// may be invalid, so callers supply a placeholder to fill in.
QDate dataDoExame(const Contexto& ctx, const ExameFicha& e)
{
    return ligado(ctx.parametrosGerais, "TROCAR_DATA_RESULT_SOLIC") ? e.dataMarcacao : e.dataResultado;
}

// Only the values 5 and 6 have a text; with any other, callers get an empty string and print
// nothing in place of the exams.
QString mensagemSemExames(const Contexto& ctx)
{
    switch (num(ctx.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED")) {
    case 5:
        return QStringLiteral("EXAMES COMPLEMENTARES A CRITÉRIO MÉDICO");
    case 6:
        return QStringLiteral("EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO");
    default:
        return {};
    }
}

// ---- risks and remarks ------------------------------------------------

bool ausenciaNaoMostrar(const Contexto& ctx)
{
    return num(ctx.parametrosGerais, "AUSENCIA_DE_RISCOS_NAO_MOSTRAR") > 0;
}

// Printed in capitals as the risk caption, but passed through tituloCase when Nome_Risco uses it.
const QString kAusenciaRiscos = QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS");

// The chosen height item (I), empty for item 0.
QString itemAltura(const Contexto& ctx)
{
    // Zero means that no item was chosen. The upper bound keeps an index outside the list from
    // reaching at() and treats it as no choice too.
    const int i = ctx.editor.mensagemAltura;
    return i > 0 && i < itensMensagemAltura().size() ? itensMensagemAltura().at(i) : QString();
}

// The two separators are added even when all three messages are empty, leaving four blanks, so the
// result must not be tested with isEmpty() to learn whether there is a message.
QString aptidoes(const Contexto& ctx)
{
    const ValoresEditor& ed = ctx.editor;
    return ed.mensagemEquilibrio + QStringLiteral("  ") + ed.mensagemMaquinasMoveis + QStringLiteral("  ")
        + ed.mensagemAptoTrabIndAlim;
}

// Always answers with text: without a height item only the aptitude messages are printed, after
// two blanks.
Resposta aptoAltura(const Contexto& ctx)
{
    const QString i = itemAltura(ctx);
    if (i.isEmpty())
        return txt(QStringLiteral("  ") + aptidoes(ctx));
    return txt(i + QStringLiteral("  ") + aptidoes(ctx) + QStringLiteral("  "));
}

// Combines height item, aptitude messages and the record's remark. The "OBS.:" prefix goes only
// with a remark, and print type "8" drops it. With neither remark nor item there is no answer,
// even if the editor holds aptitude messages.
Resposta obs(const Contexto& ctx)
{
    const QString o = col(ctx.ficha, "OBSERVACAO_ASO");
    const QString i = itemAltura(ctx).toUpper();
    const bool prefixo = col(ctx.parametrosGerais, "ASO_TIPO_IMPRESSAO") != QLatin1String("8");
    if (!o.isEmpty()) {
        if (!i.isEmpty())
            return txt((prefixo ? QStringLiteral("OBS.: ") : QString()) + i + QStringLiteral("  ") + aptidoes(ctx)
                + QStringLiteral("  ") + o);
        return txt(
            (prefixo ? QStringLiteral("OBS.:   ") : QStringLiteral("  ")) + aptidoes(ctx) + QStringLiteral("  ") + o);
    }
    if (!i.isEmpty())
        return txt(i + QStringLiteral("  ") + aptidoes(ctx) + QStringLiteral("  "));
    return kSemResposta;
}

// ---- physicians -------------------------------------------------------

// The council number with its state where the physician's row has one
// ("123456-SP"), as the coordinator's registration line prints it.
QString crm(const Linha& m)
{
    // RESPREG_NROC is preferred, and the CRM column serves only when it is empty. The state comes
    // from RESPREG_UFOC in both cases.
    const QString n = col(m, "RESPREG_NROC");
    return Geral::RegistroConselho(n.isEmpty() ? col(m, "CRM") : n, col(m, "RESPREG_UFOC"));
}

Resposta medicoExaminador(const Contexto& ctx)
{
    // Comes first, so under Variante34 the line to be filled in by hand is printed even when the
    // examiner is hidden or missing.
    if (variante(ctx, V::V34))
        return txt(QStringLiteral("Liberado por médico examinador\r\rem: _____/_____/_____"));
    if (ligado(ctx.parametrosGerais, "ASO_NAO_MOSTRAR_MEDICO_EXAMIN"))
        return vazio();
    const Linha& m = ctx.examinador;
    // An inactive physician does not sign a certificate.
    if (col(m, "NOME").isEmpty() || num(m, "INATIVO") == 1)
        return vazio();
    QString s = col(m, "NOME") + QStringLiteral(" CRM:") + crm(m);
    // The telephone takes a second line only when there is one, so no bare "FONE:" label appears.
    const QString fone = col(m, "TELEFONE");
    if (!fone.isEmpty())
        s += QStringLiteral("\rFONE:") + fone;
    return txt(s);
}

bool avulsoMostrado(const Contexto& ctx)
{
    return num(ctx.parametrosGerais, "MOSTRAR_MED_COORD_AVULSO") > 0;
}

// Types 2 and 3 blank the coordinator's name, title and registration for ordinary clients. The
// rules using this test handle the walk-in client first, so it does not affect that client.
bool semCoordenacao(const Contexto& ctx)
{
    const int t = num(ctx.cliente, "COORDENACAO_TIPO");
    return t == 2 || t == 3;
}

// An expired PCMSO hides nothing by itself; the parameter must ask for it as well.
bool vencidoOculto(const Contexto& ctx)
{
    return ligado(ctx.parametrosGerais, "OCULTAR_MED_COORD_PCMSO_VENCIDO") && ctx.editor.pcmsoVencido;
}

// Variante30: the walk-in client's coordinator by the editor's box.
Resposta regraCaixa(const Contexto& ctx, const Resposta& r, const QString& valor)
{
    // Without Variante30 the answer passes through unchanged. With it, `r` is discarded and the
    // box alone decides, so `valor` can appear even where the parameters hide the walk-in's
    // coordinator.
    if (!variante(ctx, V::V30))
        return r;
    return ctx.editor.coordenadorAvulso ? txt(valor) : vazio();
}

// Variante30: for the client of Variante16 and the partner firm of
// Variante14, the partner firm's coordinator answers instead, hidden again
// by the expired rule.
Resposta regraParceira(const Contexto& ctx, const Resposta& r, bool registroMtb)
{
    // All four conditions must hold or `r` passes through. Variante14 is asked with the partner's
    // id, so variante(), which always tests the record's own client, cannot be used for it.
    if (!variante(ctx, V::V30) || !variante(ctx, V::V16) || ctx.parceira.isEmpty()
        || !Variantes::instalacao().ativa(V::V14, num(ctx.ficha, "ID_CLIENTE_PARCERIA")))
        return r;
    // This check repeats the one in the callers because the partner's answer replaces theirs;
    // without it the substitution would bring back a coordinator that had just been hidden.
    if (vencidoOculto(ctx))
        return vazio();
    const Linha& m = ctx.coordenadorParceira;
    return txt(registroMtb ? col(m, "REG_MTB") : col(m, "NOME") + QStringLiteral(" CRM:") + crm(m));
}

bool semCoordenador(const Contexto& ctx)
{
    return col(ctx.coordenador, "NOME").isEmpty();
}

QString nomeCrmCoordenador(const Contexto& ctx)
{
    return col(ctx.coordenador, "NOME") + QStringLiteral(" CRM:") + crm(ctx.coordenador);
}

// Two paths. The walk-in client follows the parameter, then the editor's box, then the partner
// rule. An ordinary client follows its coordination type and the expired rule, then the partner
// rule.
Resposta medicoCoordenador(const Contexto& ctx)
{
    if (avulso(ctx)) {
        const Resposta r = avulsoMostrado(ctx) && !semCoordenador(ctx) ? txt(nomeCrmCoordenador(ctx)) : vazio();
        // The order matters: the partner rule runs last and so overrides the editor's box when its
        // conditions hold.
        return regraParceira(ctx, regraCaixa(ctx, r, ctx.editor.medCoordAvulso), false);
    }
    // Returns before regraParceira, so a client without coordination prints blank even when the
    // partner conditions are met.
    if (semCoordenacao(ctx))
        return vazio();
    const Resposta r = semCoordenador(ctx) || vencidoOculto(ctx) ? vazio() : txt(nomeCrmCoordenador(ctx));
    return regraParceira(ctx, r, false);
}

// The title looks neither at the coordinator's name nor at the expired rule, so it can remain
// above an empty name. For a walk-in client under Variante30, regraCaixa replaces the Variante34
// wording with "Médico Responsável" or a blank.
Resposta tituloMedicoCoordenador(const Contexto& ctx)
{
    if (avulso(ctx)) {
        const Resposta r = !avulsoMostrado(ctx)
            ? vazio()
            : txt(variante(ctx, V::V34) ? QStringLiteral("Responsável Técnico") : QStringLiteral("Médico Responsável"));
        return regraCaixa(ctx, r, QStringLiteral("Médico Responsável"));
    }
    return semCoordenacao(ctx) ? vazio() : txt(QStringLiteral("Médico Responsável"));
}

// `porCoordenacao` tells whether coordination types 2 and 3 blank the column: CRM_GO asks for it,
// qualificacao does not. The walk-in client follows its own parameter either way.
Resposta colunaCoordenador(const Contexto& ctx, const char* coluna, bool porCoordenacao)
{
    if (avulso(ctx))
        return avulsoMostrado(ctx) ? txt(col(ctx.coordenador, coluna)) : vazio();
    if (porCoordenacao && semCoordenacao(ctx))
        return vazio();
    return txt(col(ctx.coordenador, coluna));
}

// The council registration of the responsible person; nothing without one.
Resposta crmMedCoordenador(const Contexto& ctx)
{
    const Linha& m = ctx.coordenador;
    // Unlike crm(), this does not fall back on the CRM column: without RESPREG_NROC the line is
    // blank.
    if (semCoordenador(ctx) || col(m, "RESPREG_NROC").isEmpty())
        return vazio();
    const QString registro = Geral::RegistroConselho(col(m, "RESPREG_NROC"), col(m, "RESPREG_UFOC"));
    // For a walk-in the line carries the coordinator's name and number; for other clients it
    // carries the number alone.
    if (avulso(ctx))
        return avulsoMostrado(ctx) ? txt(col(m, "NOME") + QStringLiteral(" CRM:") + registro) : vazio();
    return txt(QStringLiteral("CRM: ") + registro);
}

Resposta regMtb(const Contexto& ctx)
{
    const Linha& m = ctx.coordenador;
    if (avulso(ctx)) {
        const Resposta r = avulsoMostrado(ctx) ? txt(col(m, "REG_MTB")) : vazio();
        // The last argument makes the partner's rule answer with its coordinator's REG_MTB instead
        // of the name and CRM.
        return regraParceira(ctx, regraCaixa(ctx, r, col(m, "REG_MTB")), true);
    }
    if (semCoordenacao(ctx))
        return vazio();
    QString s = col(m, "REG_MTB");
    // The CPF is added only on this path: the walk-in client returned earlier and the partner's
    // answer replaces the whole text.
    if (variante(ctx, V::V36))
        s += QStringLiteral("   CPF: ") + Geral::FormataCPFCNPJ(col(m, "RESPREG_CPFRESP"));
    return regraParceira(ctx, vencidoOculto(ctx) ? vazio() : txt(s), true);
}

QDateTime agora(const Contexto& ctx)
{
    // With a set print time, every time variable shows the same moment. Without one, each rule
    // reads the clock when it runs, so two variables may differ.
    return ctx.impressoEm.isValid() ? ctx.impressoEm : QDateTime::currentDateTime();
}

// ---- the table ---------------------------------------------------------

Regra constante(const QString& s)
{
    return [s](const Contexto&) { return txt(s); };
}

// The row is chosen by a pointer to member and read from whichever context is passed at each call.
// The rule keeps only the pointer `nome`, so it must be given a string literal or other text that
// lives as long as the table.
Regra coluna(const Linha Contexto::*linha, const char* nome)
{
    return [linha, nome](const Contexto& ctx) { return txt(col(ctx.*linha, nome)); };
}

Regra suprimida(std::initializer_list<V> variantes, Regra r)
{
    // Copied into a vector because the array behind an initializer_list ends with the call, while
    // the rule lives on in the table.
    const QVector<V> v(variantes);
    return [v, r](const Contexto& ctx) {
        for (V n : v)
            if (variante(ctx, n))
                return vazio();
        return r(ctx);
    };
}

// Built on the first call and kept for the life of the program, so a rule must not capture
// anything from a particular context. All record data reaches it through its argument.
const QHash<QString, Regra>& tabela()
{
    static const QHash<QString, Regra> t = [] {
        QHash<QString, Regra> m;
        // QHash::insert replaces an existing entry, so adding a name twice would silently keep the
        // later rule.
        const auto add = [&](const char* nome, Regra r) { m.insert(QString::fromUtf8(nome), std::move(r)); };
        const auto e = &Contexto::empregado;

        // Employee.
        add("CPF", [](const Contexto& c) { return txt(cpfEditor(c)); });
        add("CPFFormatadoEmpregado", [](const Contexto& c) { return txt(Geral::formataCPF(col(c.empregado, "CPF"))); });
        // Laid out by position whatever the length, where the plain CPF variable demands 11
        // characters: a stored "1234" prints "123.4" here and an empty text there.
        add("CPF_Empregado",
            [](const Contexto& c) { return txt(mascara(col(c.empregado, "CPF"), QStringLiteral("###.###.###-##"))); });
        add("NIT", coluna(e, "NIT"));
        add("Matricula_eSocial", coluna(e, "MATRICULA_NO_EMPREGADOR"));
        add("RG", [](const Contexto& c) {
            return txt(estrangeiro(c) ? col(c.empregado, "ESTRANGEIRO_DOC") : rgCompleto(c));
        });
        add("TitRG", [](const Contexto& c) { return estrangeiro(c) ? vazio() : txt(QStringLiteral("RG:")); });
        // Takes the RG columns as they are, without looking for a foreign document, and keeps both
        // blanks when parts are empty.
        add("Identidade", [](const Contexto& c) {
            const Linha& x = c.empregado;
            return txt(col(x, "RG") + QLatin1Char(' ') + col(x, "RG_ORGAO_EXPEDIDOR") + QLatin1Char(' ')
                + col(x, "RG_ESTADO"));
        });
        add("DocumentoRG", [](const Contexto& c) {
            if (semIdentidade(c))
                return vazio();
            if (estrangeiro(c)) {
                const QString d = col(c.empregado, "ESTRANGEIRO_DOC");
                return d.isEmpty() ? vazio() : txt(d);
            }
            const QString rg = col(c.empregado, "RG");
            return rg.isEmpty() ? vazio() : txt(rg);
        });
        add("TituloIdentidade",
            [](const Contexto& c) { return semIdentidade(c) ? vazio() : txt(QStringLiteral("RG:")); });
        // Without an issuing body nothing is printed, even if the state is filled in.
        add("OrgaoEmissor", [](const Contexto& c) {
            const QString orgao = col(c.empregado, "RG_ORGAO_EXPEDIDOR");
            if (semIdentidade(c) || estrangeiro(c) || orgao.isEmpty())
                return vazio();
            return txt(Geral::JuntaPartes(orgao, { { QStringLiteral("-"), col(c.empregado, "RG_ESTADO") } }));
        });
        add("TitOrgaoEmissor", [](const Contexto& c) {
            return semIdentidade(c) || estrangeiro(c) ? vazio() : txt(QStringLiteral("Órgão Emissor:"));
        });
        add("Documento Identificacao", [](const Contexto& c) { return documentoIdentificacao(c, false); });
        add("Documento Identificacao Esp", [](const Contexto& c) { return documentoIdentificacao(c, true); });
        add("TipoDocumento", tipoDocumento);
        // The age is counted at the exam date, not today, so a later reprint of the same record
        // shows the same age.
        add("Idade", [](const Contexto& c) {
            const QDate nascimento = dt(c.empregado, "DATA_NASCIMENTO");
            if (!nascimento.isValid())
                return vazio();
            return txt(QString::number(Geral::CalculaIdadeAnos(dt(c.ficha, "DATA_EXAME"), nascimento))
                + QStringLiteral(" anos"));
        });
        add("SexoTit", constante(QStringLiteral("Sexo:")));
        // Only the exact codes "M" and "F" are known; anything else prints blank, while the
        // SexoTit title remains.
        add("Sexo", [](const Contexto& c) {
            const QString s = col(c.empregado, "SEXO");
            if (s == QLatin1String("M"))
                return txt(QStringLiteral("MASCULINO"));
            if (s == QLatin1String("F"))
                return txt(QStringLiteral("FEMININO"));
            return vazio();
        });
        add("TitEstadoCivil", suprimida({ V::V31, V::V17 }, constante(QStringLiteral("Estado Civil:"))));
        add("Estado_Civil", estadoCivil);
        // Works the other way round from suprimida: the blood type and its title appear only under
        // one of these variants. Both lists must stay equal to keep title and value together.
        add("TitTipoSanguineo", [](const Contexto& c) {
            return algumaVariante(c, { V::V31, V::V21, V::V20 }) ? txt(QStringLiteral("Tipo Sang.:")) : vazio();
        });
        add("TipoSanguineo", [](const Contexto& c) {
            return algumaVariante(c, { V::V31, V::V21, V::V20 }) ? txt(col(c.empregado, "TIPO_SANGUINEO")) : vazio();
        });
        add("Telefone_Residencial", coluna(e, "TELEFONE"));
        add("Endereco_Residencial", [](const Contexto& c) {
            return txt(col(c.empregado, "ENDERECO") + QStringLiteral(", ") + col(c.empregado, "BAIRRO"));
        });
        // The description and the title below share one list of suppressing variants; change both
        // together.
        add("DescNomeSetor", suprimida({ V::V30, V::V08, V::V17 }, coluna(&Contexto::setor, "DESCRICAO")));
        add("TituloNomeSetor", suprimida({ V::V30, V::V08, V::V17 }, constante(QStringLiteral("Setor:"))));

        // Client (always the record's own) and clinic.
        add("Nome_Cliente", nomeCliente);
        add("Nome_Cliente_com_Titulo", nomeClienteComTitulo);
        add("Codigo_Cliente", codigoCliente);
        add("Endereco_Cliente", [](const Contexto& c) { return colunaCliente(c, "ENDERECO"); });
        add("Telefone_Cliente", [](const Contexto& c) { return colunaCliente(c, "TELEFONE"); });
        add("CNPJ_Cliente", cnpjCliente);
        add("CNPJ_CPF_ASO", cnpjCpfAso);
        // Title and number test the same column, so they appear or vanish together. Both read the
        // registered client's row, even for a walk-in.
        add("CAEPF_Titulo", [](const Contexto& c) {
            return col(c.cliente, "CAEPF").isEmpty() ? vazio() : txt(QStringLiteral("Atividade Econômica (CAEPF):"));
        });
        add("CAEPF_formatado", [](const Contexto& c) {
            const QString caepf = col(c.cliente, "CAEPF");
            return caepf.isEmpty() ? vazio() : txt(Geral2::FormataCAEPF(caepf));
        });
        add("End_Cliente", endCliente);
        add("eMailContato", [](const Contexto& c) { return txt(QStringLiteral("E-mail: ") + c.editor.emailContato); });
        add("CEP_Cidade_Estado", [](const Contexto& c) {
            return txt(cep(col(c.clinica, "CEP")) + QLatin1Char('-') + c.cidadeClinica + QLatin1Char('-')
                + col(c.clinica, "ESTADO"));
        });
        add("Telefone", [](const Contexto& c) { return txt(QStringLiteral("FONE: ") + col(c.clinica, "TELEFONE")); });
        add("Endereco_Aso", coluna(&Contexto::clinica, "ENDERECO"));
        add("Bairro_Aso", coluna(&Contexto::clinica, "BAIRRO"));

        // Exam type and dates.
        add("DescExame", descExame);
        // Reads the exam date directly, so the switches that blank Data_Exame have no effect on
        // this line.
        add("TipoExameData", [](const Contexto& c) {
            const QDate d = dt(c.ficha, "DATA_EXAME");
            return txt(textoTipo(c) + QStringLiteral("  ")
                + (d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
        });
        add("Periodicidade_Ocupacional", [](const Contexto& c) { return txt(c.editor.periodicidade); });
        add("Data_Exame", dataExame);
        add("Data_Validade", dataValidade);
        add("4Vias_DataExame", [](const Contexto& c) {
            return c.editor.dataExameNaoMostrar ? vazio() : dataOuVazio(dataConcluidaOuExame(c));
        });
        add("4Vias_DataValidade", quatroViasDataValidade);
        add("Data_Exame_Extenso", [](const Contexto& c) { return txt(dataPorExtenso(dataConcluidaOuExame(c))); });
        add("Local",
            [](const Contexto& c) { return c.editor.localDataNaoMostrar ? vazio() : txt(col(c.ficha, "LOCAL")); });
        add("DataExtenso", [](const Contexto& c) { return localData(c, true); });
        add("4Vias_DataExtenso", [](const Contexto& c) { return localData(c, false); });
        add("LocalDataExtenso", localDataExtenso);

        // Exam lists.
        add("Nome_Exame", [](const Contexto& c) { return txt(tituloCase(textoExames(c, true))); });
        // The false argument leaves out the "(*)" mark given to results "T", and the text is not
        // passed through tituloCase as Nome_Exame is.
        add("Exames_Perfil", [](const Contexto& c) { return txt(textoExames(c, false)); });
        add("Nome_Exame_Col1", [](const Contexto& c) { return txt(colunasExames(c).col1); });
        add("Nome_Exame_Data_Col1", [](const Contexto& c) { return txt(colunasExames(c).dataCol1); });
        add("Nome_Exame_Col2", [](const Contexto& c) { return txt(colunasExames(c).col2); });
        add("Nome_Exame_Data_Col2", [](const Contexto& c) { return txt(colunasExames(c).dataCol2); });
        // When either exam column has text there is no answer. Only with both empty does the
        // message come, or a blank if the parameter selects none.
        add("MensagemExames", [](const Contexto& c) {
            const ColunasExames x = colunasExames(c);
            if (!x.col1.trimmed().isEmpty() || !x.col2.trimmed().isEmpty())
                return kSemResposta;
            const QString m = mensagemSemExames(c);
            return m.isEmpty() ? vazio() : txt(m);
        });
        add("ExamesEmDia", [](const Contexto& c) { return txt(c.editor.examesEmDia); });

        // Risks, fitness and remarks.
        add("Nome_Risco", [](const Contexto& c) {
            // textoRiscosAgrupados returns an empty text only for a record without risks, which is
            // what brings in the absence sentence here, unless the parameters suppress it.
            QString s = textoRiscosAgrupados(c);
            if (s.isEmpty())
                s = ausenciaNaoMostrar(c) ? QString() : kAusenciaRiscos;
            return txt(tituloCase(s));
        });
        add("Riscos_e_Agentes_Caption", [](const Contexto& c) {
            if (!c.riscos.isEmpty())
                return txt(QStringLiteral("Descrição"));
            return ausenciaNaoMostrar(c) ? vazio() : txt(kAusenciaRiscos);
        });
        // The wording comes from the parameters here, not from kAusenciaRiscos; the same switch
        // hides both.
        add("MensagemAusenciaRiscos", [](const Contexto& c) {
            if (!c.riscos.isEmpty() || ausenciaNaoMostrar(c))
                return vazio();
            return txt(col(c.parametrosGerais, "MENSAGEM_INEXISTENCIA_RISCO"));
        });
        add("RiscosPresentesAusentes", [](const Contexto& c) {
            return txt(c.riscos.isEmpty() ? QStringLiteral("AUSENTE(S)") : QStringLiteral("PRESENTE(S)"));
        });
        add("AptoAltura1", aptoAltura);
        add("AptoAltura2", aptoAltura);
        add("Obs", obs);
        add("Obs_Aso", obs);
        add("AptoPNE", [](const Contexto& c) {
            return c.editor.pne
                ? txt(QStringLiteral(" (obs.: Pessoas Com Deficiência conforme Lei nr. 13.146 de 6 de julho de 2015.)"))
                : vazio();
        });

        // Physicians and footer.
        add("MedicoExaminador", medicoExaminador);
        add("MedicoCoordenador", medicoCoordenador);
        add("TituloMedicoCoordenador", tituloMedicoCoordenador);
        add("qualificacao", [](const Contexto& c) { return colunaCoordenador(c, "QUALIFICACAO", false); });
        add("crm_med_coordenador", crmMedCoordenador);
        add("CRM_GO", [](const Contexto& c) { return colunaCoordenador(c, "RESPREG_UFOC", true); });
        add("reg_mtb", regMtb);
        for (int i = 1; i <= 3; ++i) {
            m.insert(QStringLiteral("mVia%1").arg(i), constante(QStringLiteral("%1ª VIA").arg(i)));
            // The column name is built in the loop, so the rule captures the byte array by value.
            // coluna() would keep a bare pointer to text that is gone after the iteration.
            const QByteArray coluna = QStringLiteral("ASO_%1_VIA").arg(i).toLatin1();
            m.insert(QStringLiteral("%1via_AsoA4").arg(i),
                [coluna](const Contexto& c) { return txt(texto(c.parametrosGerais, QString::fromLatin1(coluna))); });
        }
        add("site_AsoA4", coluna(&Contexto::parametrosGerais, "SITE_CLINICA"));
        add("email_AsoA4", coluna(&Contexto::parametrosGerais, "EMAIL_CLINICA"));
        add("NumeroAso", [](const Contexto& c) { return txt(Geral::StrZero(c.editor.numeroAso, 6)); });
        add("Cod_Usuario", [](const Contexto& c) { return txt(QString::number(c.idUsuario)); });
        add("Data_Hora_Atual", [](const Contexto& c) {
            const QDateTime a = agora(c);
            return txt(
                a.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("  ") + a.toString(QStringLiteral("hh:mm")));
        });
        add("Hora_Exame", [](const Contexto& c) { return txt(agora(c).toString(QStringLiteral("hh:mm"))); });
        add("DadosQRCode", [](const Contexto& c) {
            // Data already prepared in the editor is used as it is; GeraQRCode runs only when
            // there is none.
            return txt(c.editor.dadosQRCode.isEmpty() ? GeraQRCode(c) : c.editor.dadosQRCode);
        });

        // The two exam columns of the Variante10 layout.
        const auto variante10 = [](const Contexto& c) {
            return processaExamesVariante(c.exames, c.editor.gerarEventosESocial && opcoesExames(c).mostrarTabela27);
        };
        add("Exame1_Desc", [variante10](const Contexto& c) { return txt(variante10(c).desc1); });
        add("Exame1_Data", [variante10](const Contexto& c) { return txt(variante10(c).data1); });
        add("Exame2_Desc", [variante10](const Contexto& c) { return txt(variante10(c).desc2); });
        add("Exame2_Data", [variante10](const Contexto& c) { return txt(variante10(c).data2); });

        // The layouts of single installation variants (answered whether or
        // not the variant is on).
        const auto temAudiometria = [](const Contexto& c) {
            // One exam with the exact code "AUD" is enough. It governs both Variante14 exam
            // variables below: without it the date gives no answer and the type prints blank.
            for (const ExameFicha& x : c.exames)
                if (x.codigo == QLatin1String("AUD"))
                    return true;
            return false;
        };
        add("Variante14_Tel_Medico", coluna(&Contexto::clinica, "TELEFONE"));
        add("Variante14_CPF", [](const Contexto& c) { return txt(cpfEditor(c)); });
        add("Data_Exame_Variante14", [temAudiometria](const Contexto& c) {
            return temAudiometria(c) ? dataOuVazio(dataConcluidaOuExame(c)) : kSemResposta;
        });
        add("Tipo_Exame_Variante14", [temAudiometria](const Contexto& c) {
            return temAudiometria(c) ? txt(QStringLiteral("AUDIOMETRIA")) : vazio();
        });
        add("Variante14_Cidade", [](const Contexto& c) { return txt(c.cidadePadrao); });
        add("Variante14_UF", coluna(&Contexto::parametros, "ESTADO_PADRAO"));
        add("Variante14_Identidade", [](const Contexto& c) {
            return txt(rgCompleto(c));
        });
        add("CabeDtNasc_Variante12", [](const Contexto& c) {
            const QDate d = dt(c.empregado, "DATA_NASCIMENTO");
            return txt(
                QStringLiteral("Dt.Nasc.: ") + (d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
        });
        add("CabeFuncao_Variante12",
            [](const Contexto& c) { return txt(QStringLiteral("Função: ") + col(c.funcao, "DESCRICAO")); });
        add("CabeTipoExame_Variante12", [](const Contexto& c) {
            if (!tipoE(c, QStringLiteral("6")))
                return txt(QStringLiteral("Exame: ") + textoTipo(c).toUpper());
            if (!variante(c, V::V10))
                return txt(QStringLiteral("Exame: COMPLEMENTAR(ES)"));
            // In this one case the "Exame: " label is left off, since descExame returns the bare
            // category.
            return descExame(c);
        });
        add("CabeCliente_Variante12", nomeCliente);
        add("CabeEmpregado_Variante12", coluna(e, "NOME"));
        // Needs situation "A" or the editor's print box; otherwise there is no answer. With "A"
        // alone a height item is also required, or the line is blank. The item is printed in
        // capitals between quotation marks.
        add("Variante28Apto", [](const Contexto& c) {
            const QString aspas = QStringLiteral("\"");
            const QString t = itemAltura(c).isEmpty() ? QString() : aspas + itemAltura(c).toUpper() + aspas;
            // The editor's balance message serves only as a switch here: when it is not empty the
            // fixed sentence is printed, not the message itself.
            const QString r = c.editor.mensagemEquilibrio.isEmpty()
                ? QString()
                : aspas + QStringLiteral("APTO NO EXAME DE TESTE DE EQUILÍBRIO ROMBERG") + aspas;
            // The editor's "Imprimir APTO no ASO." prints the line for any
            // record, and without a height item.
            if (c.editor.situacao != QLatin1String("A") && !c.editor.imprimirApto)
                return kSemResposta;
            return t.isEmpty() && !c.editor.imprimirApto ? vazio()
                                                         : txt(QStringLiteral("Apto  ") + t + QLatin1Char(' ') + r);
        });
        add("Variante28Inapto", [](const Contexto& c) {
            return c.editor.situacao == QLatin1String("I") ? txt(QStringLiteral("Inapto")) : vazio();
        });
        add("IdadeVariante28", [](const Contexto& c) {
            // Reuses the Idade rule through the public lookup and strips its unit: "34 anos"
            // becomes "34". The lookup happens when the rule runs; calling it while the table is
            // still being built would re-enter the initialisation of the static table.
            const auto idade = frRelatorioAsoGetValue(c, QStringLiteral("Idade"));
            return idade && idade->isValid() ? txt(idade->toString().remove(QStringLiteral(" anos"))) : vazio();
        });
        for (const auto& [nome, letra] : { std::pair { "Variante28_Risco_Fisico", "F" },
                 std::pair { "Variante28_Risco_Quimico", "Q" }, std::pair { "Variante28_Risco_Biologico", "B" },
                 std::pair { "Variante28_Risco_Ergonomico", "E" }, std::pair { "Variante28_Risco_Acidente", "X" } }) {
            // Each rule needs its own copy of the letter, captured by value, because the loop
            // variables end with the iteration.
            const QString l = QString::fromLatin1(letra);
            add(nome, [l](const Contexto& c) {
                QStringList agentes;
                // The agents keep the record's order, joined by ", ". A record without risks of
                // this letter gives an empty text, which still counts as an answer.
                for (const RiscoFicha& r : c.riscos)
                    if (r.idRisco == l)
                        agentes << r.descAgente;
                return txt(agentes.join(QStringLiteral(", ")));
            });
        }
        add("Desc_Exame_Variante10", [](const Contexto& c) {
            // The raw column is compared here, not the code that tipoExameCodigo gives to tipoE.
            const QString tipo = col(c.ficha, "TIPO_EXAME");
            if (tipo == QLatin1String("6")) {
                if (variante(c, V::V10))
                    return descExame(c);
                return txt(tituloCase(col(c.ficha, "EXAME_OCUPACIONAL_REFERENCIA")));
            }
            QString texto = textoTipo(c);
            // The length test is needed because strings compare character by character: "10" lies
            // between "0" and "4" and would otherwise get the prefix.
            if (tipo.size() == 1 && tipo >= QLatin1String("0") && tipo <= QLatin1String("4")) {
                if (variante(c, V::V07) && tipo == TiposFicha::kMudancaRiscos)
                    texto = QStringLiteral("MUDANÇA DE FUNÇÃO");
                return txt(QStringLiteral("0295-") + tituloCase(texto));
            }
            return txt(tituloCase(texto));
        });
        add("Variante10ObsAso", [](const Contexto& c) { return txt(col(c.ficha, "OBSERVACAO_ASO")); });
        add("Contato_Ficha_Variante10", coluna(&Contexto::cliente, "CONTATO"));
        add("TitOrgaoEmissorFichaVariante10",
            [](const Contexto& c) { return estrangeiro(c) ? vazio() : txt(QStringLiteral("O. EXPEDIDOR:")); });
        add("Riscos_Variante01", [](const Contexto& c) {
            // Sorted on a copy, as the context is read-only. The grouping below relies on equal
            // letters standing side by side.
            QVector<RiscoFicha> r = c.riscos;
            std::stable_sort(r.begin(), r.end(), [](const RiscoFicha& a, const RiscoFicha& b) {
                return a.idRisco != b.idRisco ? a.idRisco < b.idRisco : Geral::MenorTexto(a.descAgente, b.descAgente);
            });
            QStringList grupos;
            // The header has no increment: the inner loop advances `i`, at least once per group
            // because the first item always matches its own letter. Risks F/a, F/b, Q/c give two
            // groups, "a, b" and "c", each under its description and on its own line.
            for (int i = 0; i < r.size();) {
                QStringList agentes;
                const QString letra = r.at(i).idRisco;
                for (; i < r.size() && r.at(i).idRisco == letra; ++i)
                    agentes << r.at(i).descAgente.trimmed();
                grupos << descRiscoFicha(letra) + QStringLiteral("(s): ") + agentes.join(QStringLiteral(", "));
            }
            return txt(grupos.join(QLatin1Char('\r')));
        });
        add("MedExaminador_AsoVariante01", [](const Contexto& c) {
            return variante(c, V::V34) ? txt(QStringLiteral("Liberado por Médico Examinador em:\r")
                       + QString(17, QLatin1Char(' ')) + QStringLiteral("\r_____/_____/_____"))
                                       : txt(QStringLiteral("MÉDICO EXAMINADOR"));
        });
        add("MedicoExaminador_Titulo_Variante13",
            [](const Contexto& c) { return variante(c, V::V34) ? txt(QStringLiteral("Médico Examinador")) : vazio(); });
        add("MedicoExaminador_Nome_Variante13", [](const Contexto& c) {
            // Reads the council number without the fallback to the CRM column that crm() applies.
            return variante(c, V::V34)
                ? txt(col(c.examinador, "NOME") + QStringLiteral(" CRM:")
                    + Geral::RegistroConselho(col(c.examinador, "RESPREG_NROC"), col(c.examinador, "RESPREG_UFOC")))
                : vazio();
        });
        // The shipped model-4 document memo prints no CPF: the line adds it.
        add("CPF_Variante03", [](const Contexto& c) { return txt(QStringLiteral("CPF: ") + cpfEditor(c)); });
        add("RG_Variante04", [](const Contexto& c) {
            return txt(estrangeiro(c) ? col(c.empregado, "ESTRANGEIRO_DOC") : col(c.empregado, "RG"));
        });
        add("CPF_Variante32", [](const Contexto& c) { return txt(cpfEditor(c)); });
        add("TituloSetorDadosVariante30", [](const Contexto& c) {
            return num(c.cliente, "MOSTRAR_SETOR_NO_ASO") < 1 ? vazio() : txt(QStringLiteral("Setor:"));
        });
        add("SetorDadosVariante30", [](const Contexto& c) {
            return num(c.cliente, "MOSTRAR_SETOR_NO_ASO") < 1 ? vazio() : txt(col(c.setor, "DESCRICAO"));
        });
        // Runs before the loop below, so a name already in the map by then is not taken over by
        // the common printout rules.
        acrescentaVariaveisDeclaracoes(m);
        // The names answered alike by the other printouts, where this table has no rule of its own.
        for (const QString& n : VariaveisComuns::nomes())
            if (!m.contains(n))
                m.insert(n, [n](const Contexto& c) -> Resposta {
                    return VariaveisComuns::valor(visaoComum(c, VariaveisComuns::secoes(n)), n, QVariant());
                });
        return m;
    }();
    return t;
}

} // namespace

// Agents are grouped in the order the record holds them, without sorting: "X(s): a - b, Y(s): c".
// If a group comes back after another one, its heading is printed again.
QString textoRiscosAgrupados(const Contexto& ctx)
{
    const QVector<RiscoFicha>& r = ctx.riscos;
    // Also guards first() below, which requires a list that is not empty.
    if (r.isEmpty())
        return {};
    QString g = descRiscoFicha(r.first().idRisco);
    const QString tipo = col(ctx.parametrosGerais, "ASO_TIPO_IMPRESSAO");
    // The first heading is indented by 20 blanks, except for print types "1", "5" and "8".
    const bool recuo = tipo != QLatin1String("1") && tipo != QLatin1String("5") && tipo != QLatin1String("8");
    QString s = (recuo ? QString(20, QLatin1Char(' ')) : QString()) + g + QStringLiteral("(s): ");
    for (int i = 0; i < r.size(); ++i) {
        const QString grupo = descRiscoFicha(r.at(i).idRisco);
        // Groups are told apart by description, not by letter, so neighbouring letters with the
        // same description would share one heading.
        if (grupo != g) {
            g = grupo;
            s += QStringLiteral(", ") + g + QStringLiteral("(s): ");
        }
        s += r.at(i).descAgente.trimmed();
        // Looks one risk ahead so that " - " comes only between agents of the same group; a change
        // of group brings its own ", ".
        if (i + 1 < r.size() && descRiscoFicha(r.at(i + 1).idRisco) == g)
            s += QStringLiteral(" - ");
    }
    return s;
}

QString textoExames(const Contexto& ctx, bool nomeExame)
{
    const Linha& pg = ctx.parametrosGerais;
    QString s;
    // Either switch, in the general parameters or on the record, is enough to drop the "exams up
    // to date" prefix.
    if (!ctx.editor.examesEmDia.isEmpty() && !ligado(pg, "PERIODICIDADE_IGNORAR")
        && !ligado(ctx.ficha, "PERIODICIDADE_IGNORAR"))
        s = ctx.editor.examesEmDia + QStringLiteral(" >>> ");
    const bool resultados = ligado(pg, "MOSTRAR_RESULTADO_EXAMES_ASO");
    const bool semData = ligado(pg, "NAO_MOSTRAR_DATA_EXAMES_COMPL");
    const QString branco = QStringLiteral("(___/___/___) ");
    for (const ExameFicha& x : ctx.exames) {
        if (!mostrado(ctx, x))
            continue;
        const QDate d = dataDoExame(ctx, x);
        const QString w = TiposFicha::textoResultado(x.resultado);
        // The first case that fits decides. With `nomeExame`, a result "T" prints "Name(*)"
        // without date or result. Otherwise come, in turn, the form without dates, the form with a
        // blank date to fill in, and "Name dd/MM/yyyy"; the result follows when the parameters ask
        // for it.
        QString e;
        if (nomeExame && x.resultado == QLatin1String("T"))
            e = x.descricao + QStringLiteral("(*)");
        else if (semData)
            e = resultados ? x.descricao + QLatin1Char(' ') + w : x.descricao;
        else if (!d.isValid())
            e = x.descricao + branco + (resultados ? w : QString());
        else
            e = x.descricao + QLatin1Char(' ') + d.toString(QStringLiteral("dd/MM/yyyy"))
                + (resultados ? QLatin1Char(' ') + w : QString());
        s = s.isEmpty() ? e : s + QStringLiteral(" - ") + e;
    }
    // The fallback message needs both no listed exam and no prefix, since the prefix alone already
    // makes the text non-empty.
    if (s.isEmpty())
        s = mensagemSemExames(ctx);
    return s;
}

// Descriptions and dates are added in pairs, so line n of a date column always belongs to line n
// of its description column.
ColunasExames colunasExames(const Contexto& ctx)
{
    QStringList c1, d1, c2, d2;
    int posicao = 0;
    for (const ExameFicha& x : ctx.exames) {
        // Counted before the filter, so a hidden exam still uses up its place: if the third is
        // hidden, column 1 holds nine lines and the eleventh exam still opens column 2.
        ++posicao;
        // Column 1 takes places 1 to 10 and column 2 places 11 to 24; later exams are left out.
        if (posicao > 24)
            break;
        if (!mostrado(ctx, x))
            continue;
        const QDate d = dataDoExame(ctx, x);
        const QString data = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("(___/___/___)");
        (posicao <= 10 ? c1 : c2) << x.descricao;
        (posicao <= 10 ? d1 : d2) << data;
    }
    const QChar quebra = QLatin1Char('\n');
    return { c1.join(quebra), d1.join(quebra), c2.join(quebra), d2.join(quebra) };
}

// An unknown name and a rule without an answer both return nullopt, so the caller cannot tell them
// apart; nomesVariaveisAso lists the known names. Names must match exactly, including case.
std::optional<QVariant> frRelatorioAsoGetValue(const Contexto& ctx, const QString& nome)
{
    const auto& t = tabela();
    const auto it = t.constFind(nome);
    if (it == t.cend())
        return std::nullopt;
    return it.value()(ctx);
}

const QStringList& nomesVariaveisAso()
{
    static const QStringList n = [] {
        QStringList l = tabela().keys();
        // QHash gives its keys in no fixed order; sorting makes the list the same from run to run.
        l.sort();
        return l;
    }();
    return n;
}

// Runs every rule of the table against one context. A name without an answer is absent from the
// result, while a blank one is present with an invalid QVariant, because the test in the loop
// looks at the optional and not at the value inside it.
QHash<QString, QVariant> variaveisAso(const Contexto& ctx)
{
    QHash<QString, QVariant> v;
    for (auto it = tabela().cbegin(); it != tabela().cend(); ++it)
        if (const auto r = it.value()(ctx))
            v.insert(it.key(), *r);
    return v;
}

} // namespace ImpressaoFicha
