// The record and form templates' report variables over print contexts built
// in memory, group by group: the frame (exact names, unset and empty
// answers), the clinic's letterhead, the employee's documents and personal
// data, the client and the walk-in client, the exam type, dates and
// captions, and the exam lists.
#include "printing/VariaveisFicha.h"

#include "ContextoMemoria.h"
#include "support/InstalacaoGuard.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ImpressaoFicha;
using zktest::impressao::poe;
using zktest::impressao::u;

namespace {

// These two markers let a case state its expectation as plain text and still tell an unset name
// from an empty answer. The angle brackets keep them apart from the texts the cases expect.
const QString kNaoDefinido = QStringLiteral("<não definido>");
const QString kVazio = QStringLiteral("<vazio>");

// The answer as a test reads it: unset, empty text, a date as printed, or the text.
QString resposta(const Contexto& c, const QString& nome)
{
    const auto r = frRelatorioGetValue(c, nome);
    if (!r)
        return kNaoDefinido;
    // Dates are formatted before the test for emptiness. An invalid QDate would therefore come out
    // as an empty string and not as kVazio, so where a case expects kVazio for a date, the
    // resolver has to answer with something other than a QDate.
    if (r->metaType().id() == QMetaType::QDate)
        return r->toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (r->metaType().id() == QMetaType::QDateTime)
        return r->toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    // A null value and an empty text read the same to the tests; just the missing answer handled
    // at the top is kept apart.
    if (r->isNull() || r->toString().isEmpty())
        return kVazio;
    return r->toString();
}

// A periodic record of 5 March 2024 of a Brazilian employee of a registered
// client, printed on 20 December 2026; the clinic has its letterhead row.
Contexto base()
{
    // Starts from the shared periodic context and adds what this file's cases print. Many expected
    // texts below are built from these values, so changing one here changes the expectations of
    // several tests.
    Contexto c = zktest::impressao::contextoPeriodico();
    poe(c.ficha, "HORA_EXAME", u("08:30"));
    poe(c.cliente, "TELEFONE", u("1133334444"));
    poe(c.clinica, "RAZAO_SOCIAL", u("CLÍNICA VIDA LTDA"));
    poe(c.clinicaCabecalho, "ENDERECO", u("RUA DAS FLORES, 10"));
    poe(c.clinicaCabecalho, "BAIRRO", u("CENTRO"));
    poe(c.clinicaCabecalho, "CEP", u("01310100"));
    poe(c.clinicaCabecalho, "ESTADO", u("SP"));
    poe(c.clinicaCabecalho, "TELEFONE", u("(11) 3333-0000"));
    // City names sit in the context beside the rows, not in them. A case that takes the letterhead
    // away has to clear this field too, and the accent in it shows which variables keep accents.
    c.cidadeClinicaCabecalho = u("São Paulo");
    poe(c.parametros, "ESTADO_PADRAO", u("SP"));
    c.cidadePadrao = u("SÃO JOSÉ DOS CAMPOS");
    c.editor.situacao = u("A");
    // A fixed printing moment keeps the variables for today independent of the clock, and its
    // distance from the exam day shows which of the two dates an answer uses.
    c.impressoEm = QDateTime(QDate(2026, 12, 20), QTime(10, 15));
    return c;
}

// The record's client is the clinic's walk-in client.
void avulso(Contexto& c, bool cadastrado, bool comLinha)
{
    // Sets up the walk-in case from two switches: cadastrado turns the registered walk-in
    // parameter on, and comLinha adds the registered client's own row. The employee's client
    // columns are filled in either way, so a fallback to them can be seen.
    poe(c.cliente, "RAZAO_SOCIAL", u("PARTICULAR"));
    poe(c.parametrosGerais, "AVULSO_CADASTRADO", cadastrado ? 1 : 0);
    poe(c.ficha, "ID_CLIENTE_AVULSO", 77);
    poe(c.empregado, "NOME_CLIENTE", u("MARIA AUTÔNOMA"));
    poe(c.empregado, "ENDERECO_CLIENTE", u("RUA A, 1"));
    poe(c.empregado, "BAIRRO_CLIENTE", u("VILA NOVA"));
    poe(c.empregado, "ESTADO_CLIENTE", u("MG"));
    poe(c.empregado, "FONE_CLIENTE", u("3199998888"));
    c.cidadeClienteEmpregado = u("Uberaba");
    // Without this row the record still points to client 77, which is the state in which
    // Nome_Cliente has no answer while Nome_Cliente_Anamnese falls back to the employee's client
    // name.
    if (comLinha) {
        poe(c.clienteAvulso, "ID_CLIENTE", 77);
        poe(c.clienteAvulso, "RAZAO_SOCIAL", u("PADARIA DO BAIRRO"));
    }
}

// Removes the three numbers and leaves the issuing body and state in place. That is why RG still
// answers " SSP-SP" for an employee without documents.
void semDocumentos(Contexto& c)
{
    for (const char* k : { "CPF", "RG", "CTPS" })
        c.empregado.remove(QString::fromLatin1(k));
}

// Leaving data out gives an invalid result date, which stands for a result not yet dated. The
// request date is fixed on 1 March 2024, apart from the result dates the callers pass, so a text
// shows which of the two was printed.
ExameFicha exame(const QString& descricao, const char* resultado, const QDate& data = {})
{
    ExameFicha e;
    e.descricao = descricao;
    e.resultado = u(resultado);
    e.dataResultado = data;
    e.dataMarcacao = QDate(2024, 3, 1);
    return e;
}

using Caso = zktest::impressao::CasoVariavel;

// Passes base as a function, not as a finished context, along with resposta to read the answers.
// Each case carries a label, a change to the context, the variable's name and the text expected.
void confere(const std::vector<Caso>& casos)
{
    zktest::impressao::confereCasos(casos, base, resposta);
}

// Adds the foreign columns and leaves the RG and CPF in place, so the cases can tell the variables
// that prefer the foreign document from those that ignore it.
const auto estrangeiro = [](Contexto& c) {
    poe(c.empregado, "ESTRANGEIRO", u("S"));
    poe(c.empregado, "ESTRANGEIRO_DOC", u("RNE V123456-7"));
    poe(c.empregado, "ESTRANGEIRO_NATURAL", u("LISBOA"));
};
const auto soCtps = [](Contexto& c) {
    // Has to run before the CTPS is set, because it removes that column as well.
    semDocumentos(c);
    poe(c.empregado, "CTPS", u("1234567"));
    poe(c.empregado, "CTPS_SERIE", u("001"));
    poe(c.empregado, "CTPS_ESTADO", u("MG"));
};

} // namespace

TEST(VariaveisFicha, NamesAreExactAndCaseSensitive)
{
    const Contexto c = base();
    EXPECT_EQ(resposta(c, u("Nome_Cliente")), u("ALFA METALÚRGICA LTDA"));
    // A variable's name may contain a space, and it is matched as it stands.
    EXPECT_EQ(resposta(c, u("Documento Identificacao")), u("RG: 123456789"));
    // Another letter case, a name without a rule, brackets: no answer.
    for (const char* nome : { "nome_cliente", "NOME_CLIENTE", "QtdExercicios", "Local_Data", "[Sexo]", "" })
        EXPECT_EQ(resposta(c, u(nome)), kNaoDefinido) << nome;
    // Checks one direction: each name that gets an answer in this context must be in the list of
    // names. Listed names that stay unset here are not reported.
    const auto todas = variaveisFicha(c);
    for (auto it = todas.cbegin(); it != todas.cend(); ++it)
        EXPECT_TRUE(nomesVariaveisFicha().contains(it.key())) << it.key().toStdString();
    // A typed place with brackets comes back literally.
    Contexto d = base();
    // The typed text looks like a reference to another variable; getting it back unchanged shows
    // that an answer is not resolved a second time.
    poe(d.ficha, "LOCAL", u("[Nome_Empresa]"));
    EXPECT_EQ(resposta(d, u("Local")), u("[Nome_Empresa]"));
}

TEST(VariaveisFicha, TheClinicsLetterhead)
{
    // Clears the row and its city together; the company name must survive this, since it comes
    // from the other row, c.clinica.
    const auto semClinica = [](Contexto& c) {
        c.clinicaCabecalho.clear();
        c.cidadeClinicaCabecalho.clear();
    };
    // Captions and separators are printed even when the values are missing, hence "-" and "FONE:
    // ". The postcode is cut after its fifth character: 01310100 gives 01310-100, while 12345 has
    // nothing after the cut, so its own hyphen and the one before the city stand together as
    // 12345--.
    confere({
        { "letterhead", {}, "Nome_Empresa", u("CLÍNICA VIDA LTDA") },
        { "letterhead", {}, "Endereco", u("RUA DAS FLORES, 10-CENTRO") },
        { "letterhead", {}, "CEP_Cidade_Estado", u("01310-100-São Paulo-SP") },
        { "letterhead", {}, "Telefone", u("FONE: (11) 3333-0000") },
        { "no CLINICA row", semClinica, "Nome_Empresa", u("CLÍNICA VIDA LTDA") },
        { "no CLINICA row", semClinica, "Endereco", u("-") },
        { "no CLINICA row", semClinica, "Telefone", u("FONE: ") },
        { "five-character postcode", [](Contexto& c) { poe(c.clinicaCabecalho, "CEP", u("12345")); },
            "CEP_Cidade_Estado", u("12345--São Paulo-SP") },
    });
}

TEST(VariaveisFicha, TheEmployeesDocuments)
{
    // RG, RG_CTPS and Identidade print the same three columns with different separators, so their
    // spacing is part of the expectation. Documento prefers the CPF to the RG, whereas the
    // variable RG turns to the CTPS or the CPF when there is no RG number. With no document at
    // all, RG still prints its separators but RG_CTPS, Documento and TipoDocumento are unset. A
    // ten-digit CPF gives empty text.
    confere({
        { "RG", {}, "RG", u("123456789  SSP-SP") },
        { "RG", {}, "RG_CTPS", u("123456789-SSP/SP") },
        { "RG", {}, "Identidade", u("123456789 SSP SP") },
        { "RG and CPF", {}, "Documento", u("123.456.789-09") },
        { "RG and CPF", {}, "TipoDocumento", u("CPF") },
        { "RG and CPF", {}, "Documento_Comparecimento", u("do CPF nº 123.456.789-09") },
        { "CPF of ten digits: no caption", [](Contexto& c) { poe(c.empregado, "CPF", u("1234567890")); }, "CPF",
            kVazio },
        { "CTPS only", soCtps, "RG", u("1234567 S-001 MG") },
        { "CTPS only", soCtps, "RG_CTPS", u("1234567MG") },
        { "CTPS only", soCtps, "Documento Identificacao", u("CTPS: 1234567") },
        { "CTPS only", soCtps, "Documento_Comparecimento", u("da CTPS nº 1234567 S-001-MG") },
        { "CTPS only", soCtps, "TipoDocumento", u("CTPS") },
        { "CPF only",
            [](Contexto& c) {
                // The documents are cleared first because the CPF is among them; the other order
                // would leave the employee with none.
                semDocumentos(c);
                poe(c.empregado, "CPF", u("12345678909"));
            },
            "RG", u("123.456.789-09") },
        { "no RG, CTPS or CPF", semDocumentos, "RG", u(" SSP-SP") },
        { "no RG, CTPS or CPF, no issuing body",
            [](Contexto& c) {
                // With the issuing body and state gone too, just the blank and the hyphen that
                // join them are left, which gives " -".
                semDocumentos(c);
                c.empregado.remove(QStringLiteral("RG_ORGAO_EXPEDIDOR"));
                c.empregado.remove(QStringLiteral("RG_ESTADO"));
            },
            "RG", u(" -") },
        { "no RG, CTPS or CPF", semDocumentos, "RG_CTPS", kNaoDefinido },
        { "no RG, CTPS or CPF", semDocumentos, "Documento", kNaoDefinido },
        { "no RG, CTPS or CPF", semDocumentos, "TipoDocumento", kNaoDefinido },
        { "foreign", estrangeiro, "RG", u("RNE V123456-7") },
        { "foreign", estrangeiro, "RG_CTPS", u("RNE V123456-7") },
        { "foreign", estrangeiro, "Documento", u("RNE V123456-7") },
        { "foreign", estrangeiro, "Documento Identificacao", u("RNE V123456-7") },
        { "foreign", estrangeiro, "Documento_Comparecimento", u("RNE V123456-7") },
        { "foreign: the identity still joins the RG", estrangeiro, "Identidade", u("123456789 SSP SP") },
        { "foreign: the type still tests the documents", estrangeiro, "TipoDocumento", u("CPF") },
        { "foreign", estrangeiro, "Natural", u("LISBOA") },
    });
}

TEST(VariaveisFicha, ThePersonalData)
{
    // The age of 43 follows from a birth on 6 March 1980 and an exam on 5 March 2024; one day
    // later it would be 44. The editor's text ends in a full stop and the computed one does not,
    // which shows the source used. Codes outside their tables differ: the civil state becomes
    // unset, the schooling empty. The folder number is padded to six digits, 42 giving 000042.
    confere({
        { "the editor's age at the exam, the day before the birthday", {}, "Idade", u("43 anos.") },
        { "no birth date: computed", [](Contexto& c) { c.empregado.remove(QStringLiteral("DATA_NASCIMENTO")); },
            "Idade", u("0 anos") },
        { "sex", {}, "Sexo", u("Masculino") },
        { "empty sex", [](Contexto& c) { poe(c.empregado, "SEXO", u("")); }, "Sexo", kVazio },
        { "birth date", {}, "Data_Nascimento", u("06/03/1980") },
        { "birth day", {}, "Dt_Nasc_Dia", u("06") },
        { "birth year", {}, "Dt_Nasc_Ano", u("1980") },
        { "civil state 6", [](Contexto& c) { poe(c.empregado, "ESTADO_CIVIL", u("6")); }, "EstadoCivil",
            u("União Estável") },
        { "civil state outside the table", [](Contexto& c) { poe(c.empregado, "ESTADO_CIVIL", u("9")); },
            "Estado_Civil", kNaoDefinido },
        { "schooling A", [](Contexto& c) { poe(c.empregado, "ESCOLARIDADE", u("A")); }, "Escolaridade",
            u("Sem Instrução") },
        { "schooling outside the table", [](Contexto& c) { poe(c.empregado, "ESCOLARIDADE", u("7")); }, "Escolaridade",
            kVazio },
        { "no schooling", {}, "Escolaridade", kVazio },
        { "phone outside its variant", [](Contexto& c) { poe(c.empregado, "TELEFONE", u("11999")); }, "Fone", kVazio },
        { "folder number", [](Contexto& c) { poe(c.empregado, "NR_PASTA", 42); }, "numero_pasta", u("000042") },
        { "birthplace",
            [](Contexto& c) {
                // The blanks around the city must be trimmed before the state is joined, or the
                // result would be " Campinas -SP".
                c.cidadeNatural = u(" Campinas ");
                poe(c.empregado, "NATURAL_ESTADO", u("SP"));
            },
            "Natural", u("Campinas-SP") },
    });
}

TEST(VariaveisFicha, TheClientAndTheWalkInClient)
{
    // For a registered client End_Cliente1 is the district alone; for a walk-in it also carries
    // the city and state after three blanks. The walk-in's address and phone come from the
    // employee's columns even when the registered row supplies the name.
    confere({
        { "registered client", {}, "Nome_Cliente", u("ALFA METALÚRGICA LTDA") },
        { "registered client", {}, "CNPJ_Cliente", u("11.222.333/0001-81") },
        { "registered client", {}, "End_Cliente", u("AV. BRASIL, 500") },
        { "registered client", {}, "End_Cliente1", u("JARDIM") },
        { "registered client", {}, "Avulso", u("NÃO") },
        { "walk-in, not registered", [](Contexto& c) { avulso(c, false, false); }, "Nome_Cliente",
            u("MARIA AUTÔNOMA") },
        { "walk-in with its row", [](Contexto& c) { avulso(c, true, true); }, "Nome_Cliente", u("PADARIA DO BAIRRO") },
        { "walk-in without its row", [](Contexto& c) { avulso(c, true, false); }, "Nome_Cliente", kNaoDefinido },
        { "walk-in without its row", [](Contexto& c) { avulso(c, true, false); }, "Nome_Cliente_Anamnese",
            u("MARIA AUTÔNOMA") },
        { "walk-in", [](Contexto& c) { avulso(c, true, true); }, "Avulso", u("SIM") },
        { "walk-in", [](Contexto& c) { avulso(c, true, true); }, "End_Cliente", u("RUA A, 1") },
        { "walk-in", [](Contexto& c) { avulso(c, true, true); }, "End_Cliente1", u("VILA NOVA   Uberaba-MG") },
        { "walk-in", [](Contexto& c) { avulso(c, true, true); }, "Fone_Cliente", u("3199998888") },
        { "partner-coordinated client with a typed name",
            [](Contexto& c) {
                // The type 2 client needs both values for the typed name to be used: the last case
                // sets the type alone and gets the client's own name.
                poe(c.cliente, "COORDENACAO_TIPO", 2);
                poe(c.ficha, "NOME_CLIENTE", u("OBRA CENTRO"));
            },
            "Nome_Cliente", u("OBRA CENTRO") },
        { "partner-coordinated walk-in with a typed name",
            [](Contexto& c) {
                // The registered walk-in without its row would leave the name unset, so an answer
                // here shows that the typed name takes precedence over the walk-in rules.
                avulso(c, true, false);
                poe(c.cliente, "COORDENACAO_TIPO", 2);
                poe(c.ficha, "NOME_CLIENTE", u("OBRA CENTRO"));
            },
            "Nome_Cliente", u("OBRA CENTRO") },
        { "partner-coordinated without a typed name", [](Contexto& c) { poe(c.cliente, "COORDENACAO_TIPO", 2); },
            "Nome_Cliente", u("ALFA METALÚRGICA LTDA") },
    });
}

TEST(VariaveisFicha, TheRecordsDates)
{
    // Returns a change for the case table with the print type held in it. A conclusion date is set
    // too, so an empty answer for type 1 comes from the hiding parameter and not from a missing
    // date.
    const auto semDatas = [](const char* tipo) {
        return [tipo](Contexto& c) {
            poe(c.parametrosGerais, "NAO_MOSTRAR_DATA_NO_ASO_GRAFICO", 1);
            poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u(tipo));
            poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 8));
        };
    };
    // Both settings share the conclusion date of 8 March: 0 prints it, 1 prints the exam day, 5
    // March, in its place. Without a conclusion date the parameter changes nothing and the answer
    // stays empty.
    const auto concluida = [](int sempre) {
        return [sempre](Contexto& c) {
            poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 8));
            poe(c.parametrosGerais, "MOSTRAR_SEMPRE_DATA_CONCLUSAO", sempre);
        };
    };
    // Validity is the exam day plus one year, 05/03/2024 giving 05/03/2025. A dismissal leaves it
    // unset, which differs from the empty answers elsewhere in the table. The names can mislead:
    // Data_Atual is the exam day, while Data_Exame_Extenso is the printing day. Blanks in the
    // dates in words are exact, including the two before the year.
    confere({
        { "dates off, print type 1", semDatas("1"), "Data_Exame", kVazio },
        { "dates off, print type 1", semDatas("1"), "Data_Exame_Conclusao", kVazio },
        { "dates off, print type 1", semDatas("1"), "Data_Validade", kVazio },
        { "dates off, print type 5", semDatas("5"), "Data_Exame", u("05/03/2024") },
        { "dates off, print type 5", semDatas("5"), "Data_Exame_Conclusao", u("08/03/2024") },
        { "dates off, print type 5", semDatas("5"), "Data_Validade", u("05/03/2025") },
        { "no conclusion date", {}, "Data_Exame_Conclusao", kVazio },
        { "no conclusion date, always the exam date",
            [](Contexto& c) { poe(c.parametrosGerais, "MOSTRAR_SEMPRE_DATA_CONCLUSAO", 1); }, "Data_Exame_Conclusao",
            kVazio },
        { "conclusion date", concluida(0), "Data_Exame_Conclusao", u("08/03/2024") },
        { "conclusion date, always the exam date", concluida(1), "Data_Exame_Conclusao", u("05/03/2024") },
        { "periodic", {}, "Data_Validade", u("05/03/2025") },
        { "dismissal", [](Contexto& c) { poe(c.ficha, "TIPO_EXAME", u("4")); }, "Data_Validade", kNaoDefinido },
        { "return to work", [](Contexto& c) { poe(c.ficha, "TIPO_EXAME", u("3")); }, "Data_Validade", u("05/03/2025") },
        { "return to work, no next periodic",
            [](Contexto& c) {
                // Type 3 normally has a validity, as the case before shows; this parameter empties
                // it but keeps the name set.
                poe(c.ficha, "TIPO_EXAME", u("3"));
                poe(c.parametrosGerais, "PROX_PERIO_RETOR_TRAB", 1);
            },
            "Data_Validade", kVazio },
        { "exam date and time", {}, "Data_Hora_Realizacao", u("05/03/2024 / 08:30") },
        { "declaration date", {}, "Data_Exame_Declaracao", u("05/03/24") },
        { "the record's access and this computer",
            [](Contexto& c) {
                // The text joins the record's own access date and time with the address of the
                // computer, which is not a column of the record but a field of the context.
                poe(c.ficha, "ACESSO_DATA", QDate(2024, 3, 5));
                poe(c.ficha, "ACESSO_HORA", u("08:12"));
                c.enderecoLocal = u("192.168.0.10");
            },
            "DataHoraTCPIP", u("05/03/24 08:12 192.168.0.10") },
        { "today", {}, "DataHoje", u("20/12/2026 10:15") },
        { "the exam day", {}, "Data_Atual", u("05/03/2024") },
        { "the printing day in words", {}, "Data_Exame_Extenso", u("20 de dezembro de  2026") },
        { "the exam day in words, the place's accents kept", {}, "DataExameExtenso",
            u("São Paulo, 5 de março de  2024") },
        { "place and exam day in title case: the month too, without its accent", {}, "Cidade_Data_Extenso",
            u("Sao Paulo, 5 de Marco de  2024.") },
        { "the default city and state, then the printing day", {}, "DATA_EXTENSO_ATESTADO",
            u("Sao Jose dos Campos-Sp,  20 de dezembro de  2026") },
    });
}

TEST(VariaveisFicha, ExamTypeAndCaptions)
{
    // Sets the date as well as the sex, since DUM prints that date for a woman.
    const auto mulher = [](Contexto& c) {
        poe(c.empregado, "SEXO", u("F"));
        poe(c.ficha, "ANA_DUM", QDate(2024, 2, 20));
    };
    // Keeps the same date as for a woman, so the empty answers result from the missing sex and not
    // from missing data.
    const auto semSexo = [](Contexto& c) {
        poe(c.empregado, "SEXO", u(""));
        poe(c.ficha, "ANA_DUM", QDate(2024, 2, 20));
    };
    // The list is not const because the loop below adds to it. Taking the letters alone from "1 -
    // PERIÓDICO" drops the digit and the hyphen but keeps both blanks, hence the two at the start
    // of the expected text. Without risks the caption announces their absence, unless the
    // parameter empties it, while Nome_Riscos is unset.
    std::vector<Caso> casos = {
        { "periodic", {}, "DescExame", u("PERIÓDICO") },
        { "sporadic without a reference exam", [](Contexto& c) { poe(c.ficha, "TIPO_EXAME", u("6")); }, "DescExame",
            kVazio },
        { "sporadic with its reference",
            [](Contexto& c) {
                // The reference is typed in lower case and must come out in upper case, accent
                // included.
                poe(c.ficha, "TIPO_EXAME", u("6"));
                poe(c.ficha, "EXAME_OCUPACIONAL_REFERENCIA", u("periódico"));
            },
            "DescExame", u("PERIÓDICO") },
        { "type letters only", [](Contexto& c) { c.editor.tipoExameFicha = u("1 - PERIÓDICO"); },
            "DescExameClinicoSemCodigo", u("  PERIÓDICO") },
        { "dismissal", [](Contexto& c) { poe(c.ficha, "TIPO_EXAME", u("4")); }, "CaptionProximoPeriodico", kVazio },
        { "periodic", {}, "CaptionProximoPeriodico", u("Próximo Periódico:") },
        { "fit", [](Contexto& c) { poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 8)); }, "DataConclusao",
            u("Data da Conclusão: 08/03/2024") },
        { "neither fit nor unfit, with a conclusion date",
            [](Contexto& c) {
                // The status outweighs the conclusion date: with G the waiting text is printed
                // although a date is present.
                c.editor.situacao = u("G");
                poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 8));
            },
            "DataConclusao", u("AGUARDANDO RESULTADO") },
        { "a woman", mulher, "DUM", u("20/02/2024") },
        { "a woman", mulher, "CaptionANA_METODOS", u("Métodos Contraceptivos") },
        { "no risks", {}, "Riscos_e_Agentes_Caption", u("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS") },
        { "no risks, not shown", [](Contexto& c) { poe(c.parametrosGerais, "AUSENCIA_DE_RISCOS_NAO_MOSTRAR", 1); },
            "Riscos_e_Agentes_Caption", kVazio },
        { "no risks", {}, "Nome_Riscos", kNaoDefinido },
        { "two risks",
            [](Contexto& c) {
                // Each agent is followed by a carriage return, the last one too, so the expected
                // text ends in one.
                RiscoFicha a, b;
                a.descAgente = u("Poeira");
                b.descAgente = u("Ruído");
                c.riscos = { a, b };
            },
            "Nome_Riscos", u("Poeira\rRuído\r") },
        { "standard installation", {}, "CarimboEAssinatura", u("Carimbo e Assinatura do Oftalmologista") },
    };
    // A man and an employee without a sex get no women's captions.
    for (const char* nome : { "CaptionANA_GESTACAO", "CaptionANA_PARTO_NORMAL", "CaptionANA_CESAREANA",
             "CaptionANA_ABORTO", "CaptionANA_DUM", "CaptionANA_METODOS", "DUM" }) {
        // Seven names are tried for two employees, adding fourteen cases. The base employee is
        // already a man, so the second change sets just the date.
        casos.push_back({ "empty sex", semSexo, nome, kVazio });
        casos.push_back({ "a man", [](Contexto& c) { poe(c.ficha, "ANA_DUM", QDate(2024, 2, 20)); }, nome, kVazio });
    }
    // Runs after the loop, so that the added cases are checked with the rest.
    confere(casos);
}

TEST(VariaveisFicha, TheRunningExamText)
{
    // The three exams cover a dated normal result, an altered one without a date and one not
    // performed (D), which is the mix the text rules below depend on.
    const auto exames = [](Contexto& c) {
        c.exames = { exame(u("HEMOGRAMA"), "N", QDate(2024, 3, 2)), exame(u("AUDIOMETRIA"), "A"),
            exame(u("RAIO X"), "D", QDate(2024, 3, 3)) };
    };
    // Holds a copy of the lambda above and calls it first, then adds the text of the exams still
    // valid, which the resolver puts in front.
    const auto emDia = [exames](Contexto& c) {
        exames(c);
        c.editor.examesEmDia = u("GLICEMIA 01/01/2024");
    };
    // The blanks in these texts are exact. The placeholder ends in one, so the text does too when
    // it comes last. The prefix ends in ">>> " and the separator starts with a blank, which gives
    // ">>>  - " with two. The messages 5 and 6 need an empty exam list, and the valid exams'
    // prefix replaces message 5.
    confere({
        { "no exams, no message", {}, "Nome_Exame", kVazio },
        { "no exams, message 5", [](Contexto& c) { poe(c.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED", 5); },
            "Nome_Exame", u("EXAMES COMPLEMENTARES A CRITÉRIO MÉDICO") },
        { "no exams, message 6", [](Contexto& c) { poe(c.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED", 6); },
            "Nome_Exame", u("EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO") },
        { "no exams, message 5, valid exams: the prefix alone",
            [](Contexto& c) {
                poe(c.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED", 5);
                c.editor.examesEmDia = u("GLICEMIA 01/01/2024");
            },
            "Nome_Exame", u("GLICEMIA 01/01/2024 >>> ") },
        { "dates, an empty one with its placeholder, the not performed one left out", exames, "Nome_Exame",
            u("HEMOGRAMA 02/03/2024 - AUDIOMETRIA(___/___/___) ") },
        { "the valid exams' prefix, then \" - \"", emDia, "Nome_Exame",
            u("GLICEMIA 01/01/2024 >>>  - HEMOGRAMA 02/03/2024 - AUDIOMETRIA(___/___/___) ") },
        { "the prefix off by the record",
            [emDia](Contexto& c) {
                // The prefix is set up in full before the record turns it off, so its absence
                // comes from PERIODICIDADE_IGNORAR alone.
                emDia(c);
                poe(c.ficha, "PERIODICIDADE_IGNORAR", 1);
            },
            "Nome_Exame", u("HEMOGRAMA 02/03/2024 - AUDIOMETRIA(___/___/___) ") },
        { "results: the word right after the placeholder",
            [exames](Contexto& c) {
                // Two switches from two different rows: one adds the result words, the other
                // brings back the exam not performed, RAIO X, with its own word.
                exames(c);
                poe(c.parametrosGerais, "MOSTRAR_RESULTADO_EXAMES_ASO", 1);
                poe(c.parametros, "MOSTRA_NAO_REALIZADOS", 1);
            },
            "Nome_Exame",
            u("HEMOGRAMA 02/03/2024 Normal - AUDIOMETRIA(___/___/___) Alterado - RAIO X 03/03/2024 Não Realizado") },
        { "dates off",
            [exames](Contexto& c) {
                // The placeholder goes away together with the dates, so AUDIOMETRIA stands bare.
                exames(c);
                poe(c.parametrosGerais, "NAO_MOSTRAR_DATA_EXAMES_COMPL", 1);
            },
            "Nome_Exame", u("HEMOGRAMA - AUDIOMETRIA") },
        { "the request dates",
            [exames](Contexto& c) {
                // The request date, 1 March, exists for both printed exams, so no placeholder is
                // needed even for the one without a result date.
                exames(c);
                poe(c.parametrosGerais, "TROCAR_DATA_RESULT_SOLIC", 1);
            },
            "Nome_Exame", u("HEMOGRAMA 01/03/2024 - AUDIOMETRIA 01/03/2024") },
        { "the standard header's text outside its variant", exames, "DescExameCab", kVazio },
    });
    // The standard header's text: result dates only, no placeholder.
    Contexto c = base();
    // The function is called directly because the variable DescExameCab is empty without its
    // variant. The request date parameter is on to show that this text ignores it: HEMOGRAMA keeps
    // 02/03/2024.
    c.exames = { exame(u("HEMOGRAMA"), "N", QDate(2024, 3, 2)), exame(u("AUDIOMETRIA"), "A") };
    poe(c.parametrosGerais, "TROCAR_DATA_RESULT_SOLIC", 1);
    EXPECT_EQ(textoDescExameCab(c), u("HEMOGRAMA 02/03/2024 - AUDIOMETRIA"));
}

TEST(VariaveisFicha, TheVariantsThatChangeAnAnswer)
{
    // The guard stands before the first question to the resolver and lives until the end of the
    // test, so all the answers below are given under the three variants.
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante30;Variante10;Variante29"));
    Contexto c = base();
    c.exames = { exame(u("HEMOGRAMA"), "N", QDate(2024, 3, 2)) };
    // The same phone gives empty text in the personal data test; here the variant lets it through.
    poe(c.empregado, "TELEFONE", u("11999"));
    EXPECT_EQ(resposta(c, u("DescExameCab")), u("HEMOGRAMA 02/03/2024"));
    EXPECT_EQ(resposta(c, u("Fone")), u("11999"));
    // In upper case, accents kept.
    EXPECT_EQ(resposta(c, u("Cidade_Data_Extenso")), u("SÃO PAULO, 5 DE MARÇO DE  2024."));
    // Without a conclusion date there is no validity.
    EXPECT_EQ(resposta(c, u("Data_Validade")), kVazio);
    // A sporadic exam without a reference is named here by its category: 3 has a text, 7 has none
    // and gives an empty answer, not an unset one.
    poe(c.ficha, "TIPO_EXAME", u("6"));
    poe(c.ficha, "CATEGORIA_EXPORADICO", u("3"));
    EXPECT_EQ(resposta(c, u("DescExame")), u("RETORNO AO TRABALHO"));
    poe(c.ficha, "CATEGORIA_EXPORADICO", u("7"));
    EXPECT_EQ(resposta(c, u("DescExame")), kVazio);
    // The walk-in client's names are marked, the anamnesis fallback is not.
    Contexto a = base();
    avulso(a, true, true);
    EXPECT_EQ(resposta(a, u("Nome_Cliente")), u("(*) PADARIA DO BAIRRO"));
    Contexto b = base();
    // Without the registered row, the anamnesis name comes from the employee's client column.
    avulso(b, true, false);
    EXPECT_EQ(resposta(b, u("Nome_Cliente_Anamnese")), u("MARIA AUTÔNOMA"));
}

TEST(VariaveisFicha, TheThreeColumnExamList)
{
    Contexto c = base();
    // Twenty-two exams are one more than three columns of seven can hold. Number 2 has no result
    // date and number 9 was not performed. Two-digit numbers make each name distinct when searched
    // for as text.
    for (int i = 1; i <= 22; ++i)
        c.exames.push_back(exame(
            u("EXAME %1").arg(i, 2, 10, QLatin1Char('0')), i == 9 ? "D" : "N", i == 2 ? QDate() : QDate(2024, 3, 2)));
    const ColunasExamesFicha x = colunasExamesFicha(c);
    // The first column holds exams 1 to 7, one per line with no line break at the end, or the
    // split would count eight.
    EXPECT_EQ(x.nome[0].split(QLatin1Char('\n')).size(), 7);
    EXPECT_TRUE(x.nome[0].startsWith(u("EXAME 01\nEXAME 02\n")));
    // The missing date gets its placeholder, so names and dates stay on the same line in their two
    // columns.
    EXPECT_TRUE(x.data[0].startsWith(u("02/03/2024\n(___/___/___)\n")));
    // The row not performed leaves its slot: the next rows keep their column.
    EXPECT_EQ(x.nome[1], u("EXAME 08\nEXAME 10\nEXAME 11\nEXAME 12\nEXAME 13\nEXAME 14"));
    // The third column covers exams 15 to 21. Had number 9 given up its slot, everything after it
    // would move up by one and exam 22 would appear here.
    EXPECT_TRUE(x.nome[2].endsWith(u("EXAME 21")));
    EXPECT_FALSE(x.nome[2].contains(u("EXAME 22")));
    // The names count columns from one, the arrays from zero: Col2 is nome[1] and Col3 is data[2].
    EXPECT_EQ(resposta(c, u("Variante32_Nome_Exame_Col2")), x.nome[1]);
    EXPECT_EQ(resposta(c, u("Variante32_Nome_Exame_Data_Col3")), x.data[2]);
    // The request dates under the parameter.
    poe(c.parametrosGerais, "TROCAR_DATA_RESULT_SOLIC", 1);
    // The second line had a placeholder before; it now shows a date because the exam without a
    // result still has its request date.
    EXPECT_TRUE(colunasExamesFicha(c).data[0].startsWith(u("01/03/2024\n01/03/2024\n")));
}

TEST(VariaveisFicha, TheExamABandPrints)
{
    // Exam number i is dated i March, so a date identifies its row. The eighth is the one past the
    // editor's limit and has the altered result, which sets it apart from the others.
    Contexto c = base();
    for (int i = 1; i <= 8; ++i)
        c.exames.push_back(exame(u("EXAME %1").arg(i), i == 8 ? "A" : "N", QDate(2024, 3, i)));
    // Passes the row of the band as a third argument, counted from zero, so row 0 is EXAME 1 and
    // row 7 is EXAME 8. It reads the answer in the manner of resposta, which has no row to pass.
    const auto r = [&](const char* nome, int linha) {
        const auto v = frRelatorioGetValue(c, u(nome), linha);
        if (!v)
            return kNaoDefinido;
        if (v->metaType().id() == QMetaType::QDate)
            return v->toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v->toString().isEmpty() ? kVazio : v->toString();
    };
    EXPECT_EQ(r("NomeExameCompl", 0), u("EXAME 1"));
    // Row 6 is the seventh exam, the last one the editor's list still answers for.
    EXPECT_EQ(r("DataExameCompl", 6), u("07/03/2024"));
    // The editor's list stops at seven; the record's own list does not.
    EXPECT_EQ(r("NomeExameCompl", 7), kVazio);
    EXPECT_EQ(r("DataExameCompl", 7), kVazio);
    EXPECT_EQ(r("NomeExameComplFicha", 7), u("EXAME 8"));
    EXPECT_EQ(r("DataExameComplFicha", 7), u("08/03/2024"));
    EXPECT_EQ(r("ResultadoExameComplFicha", 7), u("Alterado"));
    // Outside a band of exams.
    EXPECT_EQ(r("NomeExameComplFicha", -1), kVazio);
    // Asking without a row gives the same empty answer as row -1; the name stays known and is not
    // reported as unset.
    EXPECT_EQ(resposta(c, u("NomeExameCompl")), kVazio);
    EXPECT_TRUE(nomesVariaveisFicha().contains(u("ResultadoExameComplFicha")));
    // Any other name answers as without a band.
    EXPECT_EQ(r("Sexo", 3), u("Masculino"));
}
