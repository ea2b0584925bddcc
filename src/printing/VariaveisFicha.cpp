/*
 * Answers the record printouts' variables by name: a table maps each name to a rule, a function of
 * the Contexto that gives a value, an empty text or no answer. frRelatorioGetValue takes the names
 * tied to the current exam first, then the table, then the audiometry names; variaveisFicha asks
 * for each listed name and gathers those that got an answer. The table is built once, at first
 * use, and its order matters: this file's rules go in first, then the protocol's, and the common
 * names only where none is there yet. Rules only read the Contexto, so it must be filled before a
 * name is asked.
 */
#include "printing/VariaveisFicha.h"
#include "printing/VariaveisProtocolo.h"

#include "printing/VariaveisAudiometria.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralPrecos.h"
#include "core/GeralTextos.h"
#include "core/Variantes.h"
#include "medical_record/EditorFicha.h"
#include "medical_record/TiposFicha.h"
#include "printing/VariaveisComuns.h"

#include <algorithm>
#include <functional>

namespace ImpressaoFicha {

namespace {

using Resposta = std::optional<QVariant>;
using Regra = std::function<Resposta(const Contexto&)>;

// No answer differs from vazio(): variaveisFicha leaves such a name out of its result, while an
// empty text is inserted like a value.
const Resposta kSemResposta = std::nullopt;

Resposta txt(const QString& s)
{
    return QVariant(s);
}

// Empty text: prints nothing, but is an answer.
Resposta vazio()
{
    return QVariant(QString());
}

// The variant holds a QDate for a valid date and a QString otherwise, so a reader of the value
// must accept both types.
Resposta dataOuVazio(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QString());
}

QString col(const Linha& l, const char* coluna)
{
    return texto(l, QString::fromLatin1(coluna));
}

// The column as stored, blanks kept (a filling test that does not trim).
QString bruto(const Linha& l, const char* coluna)
{
    const QVariant v = l.value(QString::fromLatin1(coluna));
    return v.isNull() ? QString() : v.toString();
}

int num(const Linha& l, const char* coluna)
{
    return inteiro(l, QString::fromLatin1(coluna));
}

QDate dt(const Linha& l, const char* coluna)
{
    return data(l, QString::fromLatin1(coluna));
}

QString ddmmaaaa(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The variant is asked for the client ID stored in the record, not for one taken from ctx.cliente.
bool variante(const Contexto& ctx, V v)
{
    return Variantes::instalacao().ativa(v, num(ctx.ficha, "ID_CLIENTE"));
}

// With impressoEm set, every rule that needs the present moment sees the same one. Without it each
// call reads the clock anew, so two names of one printout can differ slightly.
QDateTime agora(const Contexto& ctx)
{
    return ctx.impressoEm.isValid() ? ctx.impressoEm : QDateTime::currentDateTime();
}

// ---- employee ---------------------------------------------------------

bool estrangeiro(const Contexto& ctx)
{
    return col(ctx.empregado, "ESTRANGEIRO") == QLatin1String("S");
}

// The editor's CPF caption: the masked CPF of an 11-digit number, else empty.
QString cpfEditor(const Contexto& ctx)
{
    return EditorFicha::textoCPF(col(ctx.empregado, "CPF")).value_or(QString());
}

// Copies digits into the '#' places and the pattern's other characters as they stand:
// "12345678901" gives "123.456.789-01". It expects bare digits, and characters beyond the eleventh
// are dropped.
QString mascaraCPF(const QString& cpf)
{
    QString s;
    const QString modelo = QStringLiteral("###.###.###-##");
    int i = 0;
    for (const QChar c : modelo) {
        // The test runs before separators too, so a short number ends without a dangling one:
        // "123" stays "123" and "1234" becomes "123.4".
        if (i >= cpf.size())
            break;
        s += c == QLatin1Char('#') ? cpf.at(i++) : c;
    }
    return s;
}

// A document rule: the foreign employee's document, or the rule's own answer.
Regra documento(std::function<Resposta(const Contexto&)> r)
{
    // The rule is captured by copy because the returned function lives on in the static table. For
    // a foreign employee it is not run at all, even when ESTRANGEIRO_DOC is empty.
    return [r](const Contexto& c) {
        if (estrangeiro(c))
            return txt(col(c.empregado, "ESTRANGEIRO_DOC"));
        return r(c);
    };
}

// Takes the first filled of RG, CTPS and CPF. The CPF goes through mascaraCPF rather than
// cpfEditor, so a number that does not have 11 digits still prints, partly masked.
Resposta rg(const Contexto& c)
{
    const Linha& e = c.empregado;
    const QString orgao = col(e, "RG_ORGAO_EXPEDIDOR");
    const QString uf = col(e, "RG_ESTADO");
    if (!col(e, "RG").isEmpty())
        return txt(Geral::JuntaPartes(col(e, "RG"), { { QStringLiteral("  "), orgao }, { QStringLiteral("-"), uf } }));
    if (!col(e, "CTPS").isEmpty())
        return txt(
            bruto(e, "CTPS") + QStringLiteral(" S-") + col(e, "CTPS_SERIE") + QLatin1Char(' ') + col(e, "CTPS_ESTADO"));
    if (!col(e, "CPF").isEmpty())
        return txt(mascaraCPF(col(e, "CPF")));
    // With no document at all the issuer and state are still printed, " -" when both are empty, so
    // this rule never leaves its name unset.
    return txt(QLatin1Char(' ') + orgao + QLatin1Char('-') + uf);
}

// The filling tests use bruto, so a column holding only blanks counts as filled here. The CPF is
// not tried: without RG and CTPS the name stays unset.
Resposta rgCtps(const Contexto& c)
{
    const Linha& e = c.empregado;
    if (!bruto(e, "RG").isEmpty())
        return txt(Geral::JuntaPartes(col(e, "RG"),
            { { QStringLiteral("-"), col(e, "RG_ORGAO_EXPEDIDOR") }, { QStringLiteral("/"), bruto(e, "RG_ESTADO") } }));
    if (!bruto(e, "CTPS").isEmpty())
        return txt(col(e, "CTPS") + col(e, "CTPS_ESTADO"));
    return kSemResposta;
}

// The order is CPF, RG, CTPS. A CPF that cpfEditor cannot show, such as one with 10 digits, counts
// as missing and the RG is tried next.
Resposta documentoRegra(const Contexto& c)
{
    const Linha& e = c.empregado;
    if (!cpfEditor(c).isEmpty())
        return txt(cpfEditor(c));
    if (!col(e, "RG").isEmpty())
        return txt(Geral::JuntaPartes(col(e, "RG"),
            { { QStringLiteral(" "), bruto(e, "RG_ORGAO_EXPEDIDOR") }, { QStringLiteral("-"), bruto(e, "RG_ESTADO") } }));
    if (!col(e, "CTPS").isEmpty())
        return txt(bruto(e, "CTPS"));
    return kSemResposta;
}

// Tests the documents in the same order as documentoRegra, so that for an employee not marked
// foreign the label names the number printed there. Change both orders together.
Resposta tipoDocumento(const Contexto& c)
{
    if (!cpfEditor(c).isEmpty())
        return txt(QStringLiteral("CPF"));
    if (!col(c.empregado, "RG").isEmpty())
        return txt(QStringLiteral("CI"));
    if (!col(c.empregado, "CTPS").isEmpty())
        return txt(QStringLiteral("CTPS"));
    return kSemResposta;
}

// Here the RG goes before the CPF, the reverse of documentoRegra.
Resposta documentoIdentificacao(const Contexto& c)
{
    const Linha& e = c.empregado;
    if (!col(e, "RG").isEmpty())
        return txt(QStringLiteral("RG: ") + bruto(e, "RG"));
    if (!cpfEditor(c).isEmpty())
        return txt(QStringLiteral("CPF: ") + cpfEditor(c));
    if (!col(e, "CTPS").isEmpty())
        return txt(QStringLiteral("CTPS: ") + bruto(e, "CTPS"));
    return kSemResposta;
}

// The answer carries its own preposition, "do" or "da" to agree with the document, so it can
// follow a noun in running text. An RG 123 issued by SSP in SP gives "do RG nº 123 SSP-SP"; the
// hyphen stays even when issuer and state are empty.
Resposta documentoComparecimento(const Contexto& c)
{
    const Linha& e = c.empregado;
    if (!cpfEditor(c).isEmpty())
        return txt(QStringLiteral("do CPF nº ") + cpfEditor(c));
    if (!col(e, "RG").isEmpty())
        return txt(QStringLiteral("do RG nº ") + col(e, "RG") + QLatin1Char(' ') + bruto(e, "RG_ORGAO_EXPEDIDOR")
            + QLatin1Char('-') + bruto(e, "RG_ESTADO"));
    if (!col(e, "CTPS").isEmpty())
        return txt(QStringLiteral("da CTPS nº ") + bruto(e, "CTPS") + QStringLiteral(" S-") + bruto(e, "CTPS_SERIE")
            + QLatin1Char('-') + bruto(e, "CTPS_ESTADO"));
    return kSemResposta;
}

Resposta estadoCivil(const Contexto& c)
{
    static const QHash<QString, QString> t = { { QStringLiteral("1"), QStringLiteral("Solteiro(a)") },
        { QStringLiteral("2"), QStringLiteral("Casado(a)") }, { QStringLiteral("3"), QStringLiteral("Viúvo(a)") },
        { QStringLiteral("4"), QStringLiteral("Separado(a)") },
        { QStringLiteral("5"), QStringLiteral("Divorciado(a)") },
        { QStringLiteral("6"), QStringLiteral("União Estável") } };
    // An unknown or empty code finds no entry and leaves the name unset, unlike escolaridade,
    // which answers with an empty text.
    const auto it = t.constFind(col(c.empregado, "ESTADO_CIVIL"));
    return it == t.cend() ? kSemResposta : txt(it.value());
}

Resposta escolaridade(const Contexto& c)
{
    static const QHash<QString, QString> t = { { QStringLiteral("A"), QStringLiteral("Sem Instrução") },
        { QStringLiteral("1"), QStringLiteral("1º Grau Incompleto") },
        { QStringLiteral("2"), QStringLiteral("1º Grau Completo") },
        { QStringLiteral("3"), QStringLiteral("2º Grau Incompleto") },
        { QStringLiteral("4"), QStringLiteral("2º Grau Completo") },
        { QStringLiteral("5"), QStringLiteral("Nível Superior Incompleto") },
        { QStringLiteral("6"), QStringLiteral("Nível Superior Completo") } };
    // QHash::value gives a default, empty QString for a code outside the table, so there is always
    // an answer.
    return txt(t.value(col(c.empregado, "ESCOLARIDADE")));
}

// The age as the editor shows it ("34 anos."), else computed at the exam.
Resposta idade(const Contexto& c)
{
    const QDate nascimento = dt(c.empregado, "DATA_NASCIMENTO");
    const QDate exame = dt(c.ficha, "DATA_EXAME");
    const QString editor = EditorFicha::textoIdade(nascimento, exame);
    if (!editor.isEmpty())
        return txt(editor);
    // Reached only when textoIdade gives nothing. This form has no final dot: "34 anos" against
    // the editor's "34 anos.".
    return txt(QString::number(Geral::CalculaIdadeAnos(exame, nascimento)) + QStringLiteral(" anos"));
}

// ---- client -----------------------------------------------------------

bool avulso(const Contexto& c)
{
    // Whether the client is a walk-in is decided from its company name and the configured name for
    // clients without contract, not from a flag on the client. The address, phone and name rules
    // all branch on this.
    return Geral2::IsSelAvulso(col(c.cliente, "RAZAO_SOCIAL"), col(c.parametrosGerais, "NOME_CLIENTE_SEM_CONTRATO"));
}

// The client-name rule; `anamnese` gives the employee's stored client name
// where the other finds no walk-in row.
Resposta nomeCliente(const Contexto& c, bool anamnese)
{
    // Comes before the walk-in test, so with coordination type 2 a name stored in the record wins
    // for either kind of client. An empty one falls through to the usual rules.
    if (num(c.cliente, "COORDENACAO_TIPO") == 2 && !col(c.ficha, "NOME_CLIENTE").isEmpty())
        return txt(col(c.ficha, "NOME_CLIENTE"));
    if (!avulso(c))
        return txt(col(c.cliente, "RAZAO_SOCIAL"));
    const QString marca = variante(c, V::V29) ? QStringLiteral("(*) ") : QString();
    // Below 1, the walk-in's name is the one kept on the employee. From 1 up it comes from the
    // clienteAvulso row, which may be empty.
    if (num(c.parametrosGerais, "AVULSO_CADASTRADO") < 1)
        return txt(marca + col(c.empregado, "NOME_CLIENTE"));
    if (!c.clienteAvulso.isEmpty())
        return txt(marca + col(c.clienteAvulso, "RAZAO_SOCIAL"));
    // No row was found for the walk-in. Only the anamnesis form falls back to the employee's
    // stored name, and it does so without the "(*) " mark.
    return anamnese ? txt(col(c.empregado, "NOME_CLIENTE")) : kSemResposta;
}

QString cnpjFormatado(const Contexto& c)
{
    const QString s = Geral::NormalizaCNPJ(col(c.cliente, "CNPJ_CPF"));
    if (s.isEmpty())
        return {};
    // The length after normalizing decides the mask: 11 characters are formatted as a CPF, any
    // other non-empty length as a CNPJ.
    return s.size() == 11 ? Geral::formataCPF(s) : Geral::formatacnpj(s);
}

// ---- exam type and dates ----------------------------------------------

QString textoTipo(const Contexto& c)
{
    // The editor's caption wins and is returned in its own case; only the description looked up
    // from the code is put in capitals here. descExame therefore calls toUpper on the result
    // again.
    return c.editor.tipoExameFicha.isEmpty() ? TiposFicha::descricaoTipo(col(c.ficha, "TIPO_EXAME")).toUpper()
                                             : c.editor.tipoExameFicha;
}

// Both settings are needed: the switch alone does not hide the dates unless ASO_TIPO_IMPRESSAO is
// "1" as well.
bool semDatasGrafico(const Contexto& c)
{
    return num(c.parametrosGerais, "NAO_MOSTRAR_DATA_NO_ASO_GRAFICO") == 1
        && col(c.parametrosGerais, "ASO_TIPO_IMPRESSAO") == QLatin1String("1");
}

Resposta dataExame(const Contexto& c)
{
    return semDatasGrafico(c) ? vazio() : dataOuVazio(dt(c.ficha, "DATA_EXAME"));
}

Resposta dataValidade(const Contexto& c)
{
    // Tested before the dismissal case, so with hidden dates a dismissal exam gets an empty text
    // rather than no answer.
    if (semDatasGrafico(c))
        return vazio();
    const QString tipo = tipoExameCodigo(c);
    // A dismissal exam has no next date, so the name is left unset instead of being blanked.
    if (tipo == TiposFicha::kDemissional)
        return kSemResposta;
    Resposta r = dataOuVazio(dt(c.ficha, "DATA_RETORNO"));
    // For a return-to-work exam the general parameter blanks the date already read from
    // DATA_RETORNO.
    if (tipo == TiposFicha::kRetorno && num(c.parametrosGerais, "PROX_PERIO_RETOR_TRAB") > 0)
        r = vazio();
    // Under these two variants the validity date is held back until the record has a valid
    // DATA_CONCLUSAO.
    if ((variante(c, V::V10) || variante(c, V::V18)) && !dt(c.ficha, "DATA_CONCLUSAO").isValid())
        r = vazio();
    return r;
}

QString tituloSemAcentos(const QString& s)
{
    return Geral::PrimeiraLetraMaiuscula(s, true);
}

Resposta cidadeDataExtenso(const Contexto& c)
{
    // The casing below applies to the whole sentence, month included. Without a valid exam date
    // the words for it are empty, so a LOCAL of "Curitiba" leaves "Curitiba, ." before casing.
    const QString s = col(c.ficha, "LOCAL") + QStringLiteral(", ") + dataPorExtensoFicha(dt(c.ficha, "DATA_EXAME"))
        + QLatin1Char('.');
    return txt(variante(c, V::V10) ? s.toUpper() : tituloSemAcentos(s));
}

Resposta dataExtensoAtestado(const Contexto& c)
{
    // Dated by the moment of printing, whereas cidadeDataExtenso uses the exam's date. The place
    // is the default city and state, not the record's LOCAL.
    return txt(tituloSemAcentos(c.cidadePadrao) + QLatin1Char('-')
        + tituloSemAcentos(col(c.parametros, "ESTADO_PADRAO")) + QStringLiteral(",  ")
        + dataPorExtensoFicha(agora(c).date()));
}

Resposta descExame(const Contexto& c)
{
    // Type "6" is named by a reference text kept in the record or, under V10, by a category digit;
    // the usual type caption is not used for it.
    if (col(c.ficha, "TIPO_EXAME") == QLatin1String("6")) {
        if (!variante(c, V::V10))
            return txt(col(c.ficha, "EXAME_OCUPACIONAL_REFERENCIA").toUpper());
        static const QStringList categorias = { QStringLiteral("ADMISSIONAL"), QStringLiteral("PERIODICO"),
            QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"), QStringLiteral("RETORNO AO TRABALHO"),
            QStringLiteral("DEMISSIONAL") };
        const QString cat = col(c.ficha, "CATEGORIA_EXPORADICO");
        bool ok = false;
        // The category must be a single character that reads as 0 to 4, an index into the list:
        // "3" gives "RETORNO AO TRABALHO", while "03", "7" and an empty column give an empty text.
        // The ok flag is needed because toInt returns 0 on failure, which would turn "x" into
        // "ADMISSIONAL".
        const int i = cat.size() == 1 ? cat.toInt(&ok) : -1;
        return ok && i >= 0 && i < categorias.size() ? txt(categorias.at(i)) : vazio();
    }
    if (variante(c, V::V07) && tipoExameCodigo(c) == TiposFicha::kMudancaRiscos)
        return txt(QStringLiteral("MUDANÇA DE FUNÇÃO"));
    return txt(textoTipo(c).toUpper());
}

bool mulher(const Contexto& c)
{
    return col(c.empregado, "SEXO") == QLatin1String("F");
}

Regra legendaMulher(const QString& legenda)
{
    // The caption is captured by copy, since the rule outlives this call. Any SEXO other than "F",
    // an empty one included, blanks the caption.
    return [legenda](const Contexto& c) { return mulher(c) ? txt(legenda) : vazio(); };
}

Resposta dataConclusao(const Contexto& c)
{
    // The status comes from the editor's state, not from a column of the record. Anything but "A"
    // or "I", an empty status included, prints the waiting text even if DATA_CONCLUSAO is filled.
    const QString s = c.editor.situacao;
    if (s != QLatin1String("A") && s != QLatin1String("I"))
        return txt(QStringLiteral("AGUARDANDO RESULTADO"));
    return txt(QStringLiteral("Data da Conclusão: ") + ddmmaaaa(dt(c.ficha, "DATA_CONCLUSAO")));
}

// ---- risks ------------------------------------------------------------

Resposta riscosCaption(const Contexto& c)
{
    if (!c.riscos.isEmpty())
        return txt(QStringLiteral("Riscos e Agentes"));
    // Matters only for an empty risk list: the parameter replaces the statement that there are no
    // risks with an empty text.
    if (num(c.parametrosGerais, "AUSENCIA_DE_RISCOS_NAO_MOSTRAR") > 0)
        return vazio();
    return txt(QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS"));
}

Resposta nomeRiscos(const Contexto& c)
{
    if (c.riscos.isEmpty())
        return kSemResposta;
    QString s;
    // Each agent is followed by a carriage return, the last one too, so the text ends with an
    // empty line.
    for (const RiscoFicha& r : c.riscos)
        s += r.descAgente + QLatin1Char('\r');
    return txt(s);
}

// ---- exams ------------------------------------------------------------

bool ligado(const Linha& l, const char* coluna)
{
    return num(l, coluna) >= 1;
}

bool mostraNaoRealizados(const Contexto& c)
{
    return num(c.parametros, "MOSTRA_NAO_REALIZADOS") == 1;
}

QString prefixoEmDia(const Contexto& c)
{
    // The prefix needs both switches off: the general one and the record's own
    // PERIODICIDADE_IGNORAR.
    if (!c.editor.examesEmDia.isEmpty() && num(c.parametrosGerais, "PERIODICIDADE_IGNORAR") <= 0
        && num(c.ficha, "PERIODICIDADE_IGNORAR") < 1)
        return c.editor.examesEmDia + QStringLiteral(" >>> ");
    return {};
}

QString mensagemSemExames(const Contexto& c)
{
    switch (num(c.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED")) {
    case 5:
        return QStringLiteral("EXAMES COMPLEMENTARES A CRITÉRIO MÉDICO");
    case 6:
        return QStringLiteral("EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO");
    default:
        return {};
    }
}

// The running text over `exames`, each entry by `entrada`.
QString textoCorrido(
    const Contexto& c, const QVector<ExameFicha>& exames, const std::function<QString(const ExameFicha&)>& entrada)
{
    // The first entry after the valid exams' prefix is joined with " - " too.
    QString s = prefixoEmDia(c);
    for (const ExameFicha& x : exames) {
        // Result "D" is dropped unless MOSTRA_NAO_REALIZADOS is exactly 1. colunasExamesFicha
        // applies the same test, so keep the two alike.
        if (x.resultado == QLatin1String("D") && !mostraNaoRealizados(c))
            continue;
        const QString e = entrada(x);
        // An empty s stands for "no entry yet". A prefix "X >>> " is not empty, so with an exam
        // AUDIO the text is "X >>>  - AUDIO".
        s = s.isEmpty() ? e : s + QStringLiteral(" - ") + e;
    }
    // Reached with no prefix and no printed entry, which includes a list whose exams were all
    // dropped above. The message itself may be empty.
    if (s.isEmpty())
        s = mensagemSemExames(c);
    return s;
}

// ---- the table ---------------------------------------------------------

Regra colunaEmpregado(const char* nome)
{
    // Only the pointer is captured, so the name must outlive the static table; a string literal
    // does.
    return [nome](const Contexto& c) { return txt(col(c.empregado, nome)); };
}

// The clinic's letterhead; the company name is the selected company's own.
Resposta endereco(const Contexto& c)
{
    return txt(col(c.clinicaCabecalho, "ENDERECO") + QLatin1Char('-') + col(c.clinicaCabecalho, "BAIRRO"));
}

Resposta cepCidadeEstado(const Contexto& c)
{
    const QString cep = bruto(c.clinicaCabecalho, "CEP");
    const QString uf = col(c.clinicaCabecalho, "ESTADO");
    // Expects the CEP as eight bare digits: "80010000" gives "80010-000-" followed by the city and
    // state. With a shorter value mid returns what there is, and the hyphens stay.
    return txt(cep.mid(0, 5) + QLatin1Char('-') + cep.mid(5, 3) + QLatin1Char('-') + c.cidadeClinicaCabecalho
        + QLatin1Char('-') + uf);
}

const QHash<QString, Regra>& tabela()
{
    // Built at the first call and kept for the whole run. A rule must therefore take its data from
    // the Contexto passed to it and capture nothing that belongs to one record.
    static const QHash<QString, Regra> t = [] {
        QHash<QString, Regra> m;
        // insert replaces, so adding a name twice keeps the later rule.
        const auto add = [&](const char* nome, Regra r) { m.insert(QString::fromUtf8(nome), std::move(r)); };

        // The clinic's letterhead.
        add("Endereco", endereco);
        add("CEP_Cidade_Estado", cepCidadeEstado);
        add("Telefone",
            [](const Contexto& c) { return txt(QStringLiteral("FONE: ") + col(c.clinicaCabecalho, "TELEFONE")); });

        // Client and walk-in client.
        add("Nome_Cliente", [](const Contexto& c) { return nomeCliente(c, false); });
        add("Nome_Cliente_Anamnese", [](const Contexto& c) { return nomeCliente(c, true); });
        add("CNPJ_Cliente", [](const Contexto& c) { return txt(cnpjFormatado(c)); });
        add("End_Cliente", [](const Contexto& c) {
            return txt(avulso(c) ? col(c.empregado, "ENDERECO_CLIENTE") : col(c.cliente, "ENDERECO"));
        });
        add("End_Cliente1", [](const Contexto& c) {
            if (!avulso(c))
                return txt(col(c.cliente, "BAIRRO"));
            return txt(bruto(c.empregado, "BAIRRO_CLIENTE") + QStringLiteral("   ") + c.cidadeClienteEmpregado
                + QLatin1Char('-') + col(c.empregado, "ESTADO_CLIENTE"));
        });
        add("Fone_Cliente", [](const Contexto& c) {
            return txt(avulso(c) ? col(c.empregado, "FONE_CLIENTE") : col(c.cliente, "TELEFONE"));
        });
        add("Avulso", [](const Contexto& c) { return txt(avulso(c) ? QStringLiteral("SIM") : QStringLiteral("NÃO")); });
        add("numero_pasta", [](const Contexto& c) { return txt(Geral::StrZero(num(c.empregado, "NR_PASTA"), 6)); });

        // Personal data.
        add("Sexo", [](const Contexto& c) {
            const QString s = col(c.empregado, "SEXO");
            if (s == QLatin1String("F"))
                return txt(QStringLiteral("Feminino"));
            if (s == QLatin1String("M"))
                return txt(QStringLiteral("Masculino"));
            return vazio();
        });
        add("Idade", idade);
        add("Data_Nascimento", [](const Contexto& c) { return txt(ddmmaaaa(dt(c.empregado, "DATA_NASCIMENTO"))); });
        add("Dt_Nasc_Dia", [](const Contexto& c) {
            const QDate d = dt(c.empregado, "DATA_NASCIMENTO");
            return txt(d.isValid() ? Geral::StrZero(d.day(), 2) : QString());
        });
        add("Dt_Nasc_Mes", [](const Contexto& c) {
            const QDate d = dt(c.empregado, "DATA_NASCIMENTO");
            return txt(d.isValid() ? Geral::StrZero(d.month(), 2) : QString());
        });
        add("Dt_Nasc_Ano", [](const Contexto& c) {
            const QDate d = dt(c.empregado, "DATA_NASCIMENTO");
            // The year is answered as an integer, while day and month are answered as text.
            return d.isValid() ? Resposta(QVariant(d.year())) : vazio();
        });
        add("Natural", [](const Contexto& c) {
            if (estrangeiro(c))
                return txt(col(c.empregado, "ESTRANGEIRO_NATURAL"));
            return txt(c.cidadeNatural.trimmed() + QLatin1Char('-') + col(c.empregado, "NATURAL_ESTADO"));
        });
        add("Mae", colunaEmpregado("MAE"));
        add("Estado_Civil", estadoCivil);
        add("EstadoCivil", estadoCivil);
        add("Escolaridade", escolaridade);
        add("Fone",
            [](const Contexto& c) { return variante(c, V::V30) ? txt(col(c.empregado, "TELEFONE")) : vazio(); });

        // Documents.
        add("RG", documento(rg));
        // Not wrapped in documento: for a foreign employee RG prints ESTRANGEIRO_DOC, but
        // Identidade still prints the RG columns.
        add("Identidade", [](const Contexto& c) {
            const Linha& e = c.empregado;
            return txt(bruto(e, "RG") + QLatin1Char(' ') + col(e, "RG_ORGAO_EXPEDIDOR") + QLatin1Char(' ')
                + col(e, "RG_ESTADO"));
        });
        add("RG_CTPS", documento(rgCtps));
        add("CPF", [](const Contexto& c) { return txt(cpfEditor(c)); });
        add("CTPS", [](const Contexto& c) { return txt(bruto(c.empregado, "CTPS")); });
        add("Documento", documento(documentoRegra));
        add("TipoDocumento", tipoDocumento);
        // This key has a space where its neighbours have an underscore. The lookup is exact, so a
        // template must spell it the same way.
        add("Documento Identificacao", documento(documentoIdentificacao));
        add("Documento_Comparecimento", documento(documentoComparecimento));

        // Function and sector.
        add("DescFuncao", [](const Contexto& c) { return txt(col(c.funcao, "DESCRICAO")); });
        add("Funcao_Setor", [](const Contexto& c) {
            return txt(col(c.funcao, "DESCRICAO") + QStringLiteral(" / ") + col(c.setor, "DESCRICAO"));
        });

        // Record dates.
        add("Data_Exame", dataExame);
        add("Data_Validade", dataValidade);
        // The exam's date when valid, else the present date and time, so the variant holds a QDate
        // or a QDateTime. DataAtual below always gives the present moment.
        add("Data_Atual", [](const Contexto& c) {
            const QDate d = dt(c.ficha, "DATA_EXAME");
            return d.isValid() ? Resposta(QVariant(d)) : Resposta(QVariant(agora(c)));
        });
        add("DataHoje", [](const Contexto& c) { return Resposta(QVariant(agora(c))); });
        add("DataAtual", [](const Contexto& c) { return Resposta(QVariant(agora(c))); });
        add("Local", [](const Contexto& c) { return txt(col(c.ficha, "LOCAL")); });
        add("Data_Hora_Realizacao", [](const Contexto& c) {
            return txt(ddmmaaaa(dt(c.ficha, "DATA_EXAME")) + QStringLiteral(" / ") + col(c.ficha, "HORA_EXAME"));
        });
        add("Data_Exame_Declaracao", [](const Contexto& c) {
            const QDate d = dt(c.ficha, "DATA_EXAME");
            return txt(d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString());
        });
        add("PeriodoDeclaracao", [](const Contexto& c) { return txt(c.editor.periodoDeclaracao); });
        // The record's access as the access audit registered it, and this computer.
        add("DataHoraTCPIP", [](const Contexto& c) {
            const QDate d = dt(c.ficha, "ACESSO_DATA");
            return txt((d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString()) + QLatin1Char(' ')
                + col(c.ficha, "ACESSO_HORA") + QLatin1Char(' ') + c.enderecoLocal);
        });

        // Dates in words.
        add("Data_Exame_Extenso", [](const Contexto& c) { return txt(dataPorExtensoFicha(agora(c).date())); });
        // Takes the record's place and DATA_EXAME, whereas Data_Exame_Extenso just above takes the
        // day of printing; only the underscores tell the names apart.
        add("DataExameExtenso", [](const Contexto& c) {
            return txt(Geral::PrimeiraLetraMaiuscula(col(c.ficha, "LOCAL"), false) + QStringLiteral(", ")
                + dataPorExtensoFicha(dt(c.ficha, "DATA_EXAME")));
        });
        add("DATA_EXTENSO_ATESTADO", dataExtensoAtestado);
        add("Cidade_Data_Extenso", cidadeDataExtenso);

        // Kind of exam and captions.
        add("DescExame", descExame);
        add("DescExameClinicoSemCodigo",
            [](const Contexto& c) { return txt(Geral::SoLetrasAcentosEEspacos(textoTipo(c))); });
        add("CaptionProximoPeriodico", [](const Contexto& c) {
            return col(c.ficha, "TIPO_EXAME") == QLatin1String("4") ? vazio()
                                                                    : txt(QStringLiteral("Próximo Periódico:"));
        });
        add("DataConclusao", dataConclusao);
        add("CaptionANA_GESTACAO", legendaMulher(QStringLiteral("Gestação:")));
        add("CaptionANA_PARTO_NORMAL", legendaMulher(QStringLiteral("Parto Normal:")));
        add("CaptionANA_CESAREANA", legendaMulher(QStringLiteral("Cesareana:")));
        add("CaptionANA_ABORTO", legendaMulher(QStringLiteral("Aborto?")));
        add("CaptionANA_DUM", legendaMulher(QStringLiteral("DUM:")));
        add("CaptionANA_METODOS", legendaMulher(QStringLiteral("Métodos Contraceptivos")));
        add("DUM", [](const Contexto& c) { return mulher(c) ? dataOuVazio(dt(c.ficha, "ANA_DUM")) : vazio(); });
        add("CarimboEAssinatura", [](const Contexto& c) {
            return txt(variante(c, V::V28) ? QStringLiteral("Carimbo e Assinatura do Médico")
                                           : QStringLiteral("Carimbo e Assinatura do Oftalmologista"));
        });
        add("NomePsicologo", [](const Contexto& c) { return txt(c.editor.nomePsicologo); });
        add("Riscos_e_Agentes_Caption", riscosCaption);
        add("Nome_Riscos", nomeRiscos);

        // Exam lists.
        add("Nome_Exame", [](const Contexto& c) { return txt(textoNomeExame(c)); });
        add("DescExameCab",
            [](const Contexto& c) { return txt(variante(c, V::V30) ? textoDescExameCab(c) : QString()); });
        // The names run from Col1 to Col3 over the indexes 0 to 2. The index is captured by value
        // because the loop variable is gone when a rule runs, and each rule computes all three
        // columns again.
        for (int i = 0; i < 3; ++i) {
            m.insert(QStringLiteral("Variante32_Nome_Exame_Col%1").arg(i + 1),
                [i](const Contexto& c) { return txt(colunasExamesFicha(c).nome[i]); });
            m.insert(QStringLiteral("Variante32_Nome_Exame_Data_Col%1").arg(i + 1),
                [i](const Contexto& c) { return txt(colunasExamesFicha(c).data[i]); });
        }
        // Must run before the loop below, whose contains test then sees the protocol's names and
        // does not replace them.
        acrescentaVariaveisProtocolo(m);
        // The names answered alike by the other printouts, where this table has no rule of its own;
        // the record and form templates print no ASO message.
        for (const QString& n : VariaveisComuns::nomes())
            if (!m.contains(n) && n != QLatin1String("MensagemAso"))
                m.insert(n, [n](const Contexto& c) {
                    return VariaveisComuns::valor(visaoComum(c, VariaveisComuns::secoes(n)), n, QVariant(QString()));
                });
        return m;
    }();
    return t;
}

// These answers depend on the exam row being printed, which a table rule cannot know because it
// receives only the Contexto. They are answered in frRelatorioGetValue and added to the name list
// apart from the table.
const QStringList& nomesExameCorrente()
{
    static const QStringList n
        = { QStringLiteral("NomeExameCompl"), QStringLiteral("DataExameCompl"), QStringLiteral("NomeExameComplFicha"),
              QStringLiteral("DataExameComplFicha"), QStringLiteral("ResultadoExameComplFicha") };
    return n;
}

} // namespace

QString dataPorExtensoFicha(const QDate& d)
{
    if (!d.isValid())
        return {};
    // The day is not padded, so the fifth prints as "5", and two spaces stand before the year.
    return QString::number(d.day()) + QStringLiteral(" de ") + Geral::MesExtenso(d.month()) + QStringLiteral(" de  ")
        + QString::number(d.year());
}

QString textoNomeExame(const Contexto& c)
{
    const Linha& pg = c.parametrosGerais;
    const bool solicitacao = ligado(pg, "TROCAR_DATA_RESULT_SOLIC");
    const bool resultados = ligado(pg, "MOSTRAR_RESULTADO_EXAMES_ASO");
    const bool semDatas = ligado(pg, "NAO_MOSTRAR_DATA_EXAMES_COMPL");
    return textoCorrido(c, c.exames, [&](const ExameFicha& x) {
        const QString palavra = TiposFicha::textoResultado(x.resultado);
        // Hiding the dates wins over the choice between request and result date, which then has no
        // effect.
        if (semDatas)
            return resultados ? x.descricao + QLatin1Char(' ') + palavra : x.descricao;
        const QDate d = solicitacao ? x.dataMarcacao : x.dataResultado;
        // The blank to fill in by hand follows the description without a space. The space after it
        // stays even when no result word is printed.
        if (!d.isValid())
            return x.descricao + QStringLiteral("(___/___/___) ") + (resultados ? palavra : QString());
        return x.descricao + QLatin1Char(' ') + ddmmaaaa(d) + (resultados ? QLatin1Char(' ') + palavra : QString());
    });
}

QString textoDescExameCab(const Contexto& c)
{
    // The record's exams in the order they were requested.
    QVector<ExameFicha> exames = c.exames;
    // Sorts a copy, since the context is const and the other rules rely on its order. Exams
    // requested on the same day keep their order, and those without a request date come first
    // because an invalid QDate compares lowest.
    std::stable_sort(exames.begin(), exames.end(),
        [](const ExameFicha& a, const ExameFicha& b) { return a.dataMarcacao < b.dataMarcacao; });
    const bool resultados = ligado(c.parametrosGerais, "MOSTRAR_RESULTADO_EXAMES_ASO");
    return textoCorrido(c, exames, [&](const ExameFicha& x) {
        QString e = x.descricao;
        // An exam without a result date gets no blank to fill in here, unlike in textoNomeExame.
        if (x.dataResultado.isValid())
            e += QLatin1Char(' ') + ddmmaaaa(x.dataResultado);
        if (resultados)
            e += QLatin1Char(' ') + TiposFicha::textoResultado(x.resultado);
        return e;
    });
}

ColunasExamesFicha colunasExamesFicha(const Contexto& c)
{
    QStringList nomes[3], datas[3];
    const bool solicitacao = ligado(c.parametrosGerais, "TROCAR_DATA_RESULT_SOLIC");
    int linha = 0;
    for (const ExameFicha& x : c.exames) {
        // Counted before the "D" filter, so a dropped exam still uses up its place: if the second
        // of eight is dropped, the first column has six lines and the eighth exam still opens the
        // second column.
        ++linha;
        if (linha > 21)
            break;
        if (x.resultado == QLatin1String("D") && !mostraNaoRealizados(c))
            continue;
        // Seven places to a column: exam 7 gives 6 / 7 = 0, exam 8 gives 1 and exam 21 gives 20 /
        // 7 = 2. The break at 22 keeps the index inside the arrays.
        const int coluna = (linha - 1) / 7;
        const QDate d = solicitacao ? x.dataMarcacao : x.dataResultado;
        nomes[coluna] << x.descricao;
        // Each name gets exactly one date line, a blank if need be, so that names and dates stay
        // level when the two columns print side by side.
        datas[coluna] << (d.isValid() ? ddmmaaaa(d) : QStringLiteral("(___/___/___)"));
    }
    ColunasExamesFicha r;
    for (int i = 0; i < 3; ++i) {
        r.nome[i] = nomes[i].join(QLatin1Char('\n'));
        r.data[i] = datas[i].join(QLatin1Char('\n'));
    }
    return r;
}

std::optional<QVariant> frRelatorioGetValue(const Contexto& ctx, const QString& nome, int exameCorrente)
{
    // The index counts from 0. Outside the list, as with the -1 passed by the other overload,
    // there is no exam and the five names answer with an empty text, not with nullopt.
    const bool temExame = exameCorrente >= 0 && exameCorrente < ctx.exames.size();
    const ExameFicha* x = temExame ? &ctx.exames.at(exameCorrente) : nullptr;
    // The editor's exam list prints its first seven exams only.
    const bool entreSete = x && exameCorrente < 7;
    // The names without "Ficha" stop after index 6, while those with it go on: at index 7
    // NomeExameCompl is empty and NomeExameComplFicha still prints the eighth exam.
    if (nome == QLatin1String("NomeExameCompl"))
        return txt(entreSete ? x->descricao : QString());
    if (nome == QLatin1String("DataExameCompl"))
        return entreSete ? dataOuVazio(x->dataResultado) : vazio();
    if (nome == QLatin1String("NomeExameComplFicha"))
        return txt(x ? x->descricao : QString());
    if (nome == QLatin1String("DataExameComplFicha"))
        return x ? dataOuVazio(x->dataResultado) : vazio();
    if (nome == QLatin1String("ResultadoExameComplFicha"))
        return txt(x ? TiposFicha::textoResultado(x->resultado) : QString());
    return frRelatorioGetValue(ctx, nome);
}

std::optional<QVariant> frRelatorioGetValue(const Contexto& ctx, const QString& nome)
{
    // The two overloads call each other. This ends only because the other one answers each name in
    // nomesExameCorrente itself; a name added to that list without a branch there would recurse
    // without end.
    if (nomesExameCorrente().contains(nome))
        return frRelatorioGetValue(ctx, nome, -1);
    const auto& t = tabela();
    const auto it = t.constFind(nome);
    // Only a name absent from the table goes on to the audiometry. A table rule that gives no
    // answer is final.
    if (it == t.cend())
        return valorAudiometria(ctx, nome); // the audiometry forms' own names
    return it.value()(ctx);
}

const QStringList& nomesVariaveisFicha()
{
    static const QStringList n = [] {
        // QHash returns its keys in no fixed order, so the list is sorted to make it stable.
        // Audiometry names that are not in the table do not appear here, and so variaveisFicha
        // does not collect them.
        QStringList l = tabela().keys() + nomesExameCorrente();
        l.sort();
        return l;
    }();
    return n;
}

QHash<QString, QVariant> variaveisFicha(const Contexto& ctx)
{
    QHash<QString, QVariant> v;
    // No exam row is current here, so the five names tied to one come out as empty texts. Names
    // without an answer are left out, which lets a caller tell unset from empty.
    for (const QString& nome : nomesVariaveisFicha())
        if (const auto r = frRelatorioGetValue(ctx, nome))
            v.insert(nome, *r);
    return v;
}

} // namespace ImpressaoFicha
