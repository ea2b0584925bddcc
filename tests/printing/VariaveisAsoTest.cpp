// The ASO's report variables over print contexts built in memory, group by
// group: the frame (exact names, unset and empty answers), the employee's
// documents, the employer and the walk-in client, the exam type and dates,
// the exam lists, the risks, fitness and remarks, the physicians and the
// footer, and the installation variants that change them.
#include "printing/VariaveisAso.h"

#include "ContextoMemoria.h"
#include "support/InstalacaoGuard.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ImpressaoFicha;
using zktest::impressao::poe;
using zktest::impressao::u;

namespace {

// These two markers keep apart answers that would all look empty as text. A case that expects
// u("") wants a third outcome: a value that is present and holds a text with nothing in it.
const QString kNaoDefinido = QStringLiteral("<não definido>");
const QString kVazio = QStringLiteral("<vazio>");

// The answer as a test reads it: unset, empty (null), a date as printed, or the text.
QString resposta(const Contexto& c, const QString& nome)
{
    // The answer may hold no value at all, so that is tested before anything is read through the
    // arrow; reading an unset answer would be undefined behaviour.
    const auto r = frRelatorioAsoGetValue(c, nome);
    if (!r)
        return kNaoDefinido;
    // Null has to be tested before the conversion below, because toString() on a null value gives
    // an empty text and the difference between kVazio and u("") would be lost.
    if (r->isNull())
        return kVazio;
    // Some variables answer with a date instead of text. Formatting it here lets a table row state
    // the expected date as "05/03/2024" next to rows that expect plain text.
    if (r->metaType().id() == QMetaType::QDate)
        return r->toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return r->toString();
}

// A periodic record of 5 March 2024 of a Brazilian employee of a registered client.
Contexto base()
{
    // The shared periodic record gets the few values these tests read in addition: the operator's
    // number for Cod_Usuario, and the postcode, state and city for the full address. The city is a
    // member of the context, not a column of the client's row.
    Contexto c = zktest::impressao::contextoPeriodico();
    c.idUsuario = 7;
    poe(c.cliente, "CEP", u("01310100"));
    poe(c.cliente, "ESTADO", u("SP"));
    c.cidadeCliente = u("SÃO PAULO");
    return c;
}

// The record's client is the clinic's walk-in client.
void avulso(Contexto& c, bool cadastrado)
{
    // This changes the client's name but not its code, and sets the walk-in number 77 on the
    // record, so Codigo_Cliente shows which of the two was used: "77" for a registered walk-in,
    // against "10" for the ordinary client.
    poe(c.cliente, "RAZAO_SOCIAL", u("PARTICULAR"));
    poe(c.parametrosGerais, "AVULSO_CADASTRADO", cadastrado ? 1 : 0);
    poe(c.ficha, "ID_CLIENTE_AVULSO", 77);
    // The name is set in both modes. When the walk-in is registered, "PADARIA DO BAIRRO" from its
    // own row must win; when it is not, this name is what prints.
    poe(c.empregado, "NOME_CLIENTE", u("MARIA AUTÔNOMA"));
    if (cadastrado) {
        poe(c.clienteAvulso, "ID_CLIENTE", 77);
        poe(c.clienteAvulso, "RAZAO_SOCIAL", u("PADARIA DO BAIRRO"));
        // Fourteen nines stand for no document: the CNPJ variables answer empty, and the titled
        // name prints "CNPJ: " with nothing after it.
        poe(c.clienteAvulso, "CNPJ_CPF", u("99999999999999"));
    }
}

// Leaving out the date gives an invalid QDate, which makes the exam a pending one printed with
// "(___/___/___)".
ExameFicha exame(const char* descricao, const char* resultado, const QDate& data = {})
{
    ExameFicha e;
    e.descricao = u(descricao);
    e.resultado = u(resultado);
    e.dataResultado = data;
    // The request date is one day before the result date the cases use, 1 March against 2 March,
    // so a printed date tells which of the two was taken.
    e.dataMarcacao = QDate(2024, 3, 1);
    return e;
}

// The letter chooses the heading, "F" for FÍSICO(s) and "Q" for QUÍMICO(s), and the agent is the
// text listed under it.
RiscoFicha risco(const char* letra, const char* agente)
{
    RiscoFicha r;
    r.idRisco = u(letra);
    r.descAgente = u(agente);
    return r;
}

using Caso = zktest::impressao::CasoVariavel;

// Hands over the context builder and the reader together with the rows. A row holds a label, the
// change to make to the base context ({} or nullptr for none), the variable's name and the
// expected answer.
void confere(const std::vector<Caso>& casos)
{
    zktest::impressao::confereCasos(casos, base, resposta);
}

// The RG and the CPF stay on the employee, so the foreign cases show that the foreign document
// takes precedence over them and does not merely fill a gap.
const auto estrangeiro = [](Contexto& c) {
    poe(c.empregado, "ESTRANGEIRO", u("S"));
    poe(c.empregado, "ESTRANGEIRO_DOC", u("RNE V123456-7"));
};
// The columns are removed, not blanked, and another document is supplied. Documento Identificacao
// Esp falls back on that one, while Documento Identificacao and TipoDocumento remain unset.
const auto semDocumentos = [](Contexto& c) {
    for (const char* k : { "CPF", "RG", "RG_ORGAO_EXPEDIDOR", "RG_ESTADO" })
        c.empregado.remove(QString::fromLatin1(k));
    poe(c.empregado, "OUTRO_DOCUMENTO", u("OAB 12345"));
};

// Here the column stays and holds an empty text, which must count as missing: the RG prints as
// "123456789/SSP" with no hyphen left at the end.
const auto semEstadoDoRG = [](Contexto& c) { poe(c.empregado, "RG_ESTADO", u("")); };
const auto semOrgaoDoRG = [](Contexto& c) { poe(c.empregado, "RG_ORGAO_EXPEDIDOR", u("")); };

} // namespace

TEST(VariaveisAso, NamesAreExactAndUnknownOnesAreLeftUnset)
{
    const Contexto c = base();
    // Names may contain spaces and are looked up as written; the loop below shows that another
    // letter case or surrounding brackets already makes a name unknown.
    EXPECT_EQ(resposta(c, u("Documento Identificacao")), u("RG: 123456789 SSP SP"));
    for (const char* nome : { "documento identificacao", "AptoTrabalhoAltura", "nome_cliente", "[Nome_Cliente]", "" })
        EXPECT_EQ(resposta(c, u(nome)), kNaoDefinido) << nome;
    // The checklist holds every name the table answers, and only those.
    const auto todas = variaveisAso(c);
    // This covers the names answered for the base context. The list after it covers the other
    // direction with names picked from several groups, among them some, such as Exames_Perfil,
    // whose answer depends on the context.
    for (auto it = todas.cbegin(); it != todas.cend(); ++it)
        EXPECT_TRUE(nomesVariaveisAso().contains(it.key())) << it.key().toStdString();
    for (const char* nome : { "CPF", "Documento Identificacao Esp", "End_Cliente", "Data_Exame_Extenso",
             "Exames_Perfil", "Nome_Exame_Data_Col2", "MensagemExames", "RiscosPresentesAusentes", "AptoPNE", "reg_mtb",
             "Cod_Usuario", "Hora_Exame", "3via_AsoA4", "Exame2_Data" })
        EXPECT_TRUE(nomesVariaveisAso().contains(u(nome))) << nome;
    // An answer is literal text: a remark with brackets comes back as typed.
    Contexto d = base();
    // The remark has the form of a variable reference. If the answer were expanded a second time,
    // the client's name would print in place of the typed text.
    poe(d.ficha, "OBSERVACAO_ASO", u("[Nome_Cliente]"));
    EXPECT_EQ(resposta(d, u("Obs")), u("OBS.:   ") + QString(6, QLatin1Char(' ')) + u("[Nome_Cliente]"));
}

TEST(VariaveisAso, TheEmployeesDocuments)
{
    // The same RG prints differently by variable: "123456789/SSP-SP" in RG, with spaces in
    // Identidade, and with a prefix in the Documento variables. The age is counted at the exam
    // date: born on 6 March 1980 and examined on 5 March 2024, the employee is 43, and would be 44
    // one day later.
    confere({
        { "Brazilian", {}, "RG", u("123456789/SSP-SP") },
        { "Brazilian", {}, "TitRG", u("RG:") },
        { "Brazilian", {}, "CPF", u("123.456.789-09") },
        { "Brazilian", {}, "CPF_Empregado", u("123.456.789-09") },
        { "Brazilian", {}, "Identidade", u("123456789 SSP SP") },
        { "Brazilian", {}, "OrgaoEmissor", u("SSP-SP") },
        { "Brazilian", {}, "Documento Identificacao Esp", u("R.G.: 123456789 SSP-SP") },
        // A missing issuer or state leaves no separator behind.
        { "no issuing state", semEstadoDoRG, "RG", u("123456789/SSP") },
        { "no issuing state", semEstadoDoRG, "OrgaoEmissor", u("SSP") },
        { "no issuing state", semEstadoDoRG, "Documento Identificacao Esp", u("R.G.: 123456789 SSP") },
        { "no issuing state", semEstadoDoRG, "Documento Identificacao", u("RG: 123456789 SSP") },
        { "no issuer", semOrgaoDoRG, "RG", u("123456789-SP") },
        { "no issuer", semOrgaoDoRG, "Documento Identificacao", u("RG: 123456789 SP") },
        { "RG and CPF: the CPF is the type", {}, "TipoDocumento", u("CPF") },
        { "foreign", estrangeiro, "RG", u("RNE V123456-7") },
        { "foreign", estrangeiro, "TitRG", kVazio },
        { "foreign", estrangeiro, "TitOrgaoEmissor", kVazio },
        { "foreign", estrangeiro, "DocumentoRG", u("RNE V123456-7") },
        { "foreign", estrangeiro, "Documento Identificacao", u("RNE V123456-7") },
        { "foreign", estrangeiro, "Documento Identificacao Esp", u("Doc.Estrangeiro: RNE V123456-7") },
        { "foreign", estrangeiro, "TipoDocumento", u("Doc.Estrangeiro") },
        { "no RG, CPF or CTPS", semDocumentos, "Documento Identificacao", kNaoDefinido },
        { "no RG, CPF or CTPS", semDocumentos, "Documento Identificacao Esp", u("OAB 12345") },
        { "no RG, CPF or CTPS", semDocumentos, "TipoDocumento", kNaoDefinido },
        { "CTPS only",
            [](Contexto& c) {
                // The RG and the CPF have to go first, leaving the work card as the document to
                // identify the employee by. OUTRO_DOCUMENTO is still filled, so the case also
                // shows that the card comes before it.
                semDocumentos(c);
                poe(c.empregado, "CTPS", u("1234567"));
                poe(c.empregado, "CTPS_SERIE", u("001"));
                poe(c.empregado, "CTPS_ESTADO", u("MG"));
            },
            "Documento Identificacao", u("CTPS: 1234567 S-001-MG") },
        { "age at the exam date, the day before the birthday", {}, "Idade", u("43 anos") },
        { "sex", {}, "Sexo", u("MASCULINO") },
        { "sex neither M nor F", [](Contexto& c) { poe(c.empregado, "SEXO", u("X")); }, "Sexo", kVazio },
        { "civil state 6", [](Contexto& c) { poe(c.empregado, "ESTADO_CIVIL", u("6")); }, "Estado_Civil",
            u("UNIÃO ESTÁVEL") },
        { "civil state outside 1-6", [](Contexto& c) { poe(c.empregado, "ESTADO_CIVIL", u("9")); }, "Estado_Civil",
            kNaoDefinido },
        { "standard installation", {}, "funcao_por_cargo", u("Função:") },
        { "standard installation", {}, "TipoSanguineo", kVazio },
    });
}

TEST(VariaveisAso, TheEmployerAndTheWalkInClient)
{
    // Makes a change that stores the given document on the client. The returned lambda keeps the
    // pointer and not a copy of the text, which is enough because the rows pass string literals,
    // and those live as long as the program.
    const auto documento = [](const char* d) { return [d](Contexto& c) { poe(c.cliente, "CNPJ_CPF", u(d)); }; };
    // The length without the mask decides the type: 14 characters make a CNPJ and 11 a CPF.
    // Letters are allowed in a CNPJ and are put in upper case, so "12abc34501de35" becomes
    // "12.ABC.345/01DE-35", and a document stored with its mask gives the same result. The
    // carriage return in the titled name starts a new line in the layout.
    confere({
        { "14 digits", {}, "CNPJ_Cliente", u("11.222.333/0001-81") },
        { "14 digits", {}, "CNPJ_CPF_ASO", u("CNPJ: 11.222.333/0001-81") },
        { "11 digits", documento("12345678909"), "CNPJ_CPF_ASO", u("CPF: 123.456.789-09") },
        { "alphanumeric CNPJ", documento("12abc34501de35"), "CNPJ_Cliente", u("12.ABC.345/01DE-35") },
        { "CNPJ stored with its mask", documento("12.ABC.345/01DE-35"), "CNPJ_CPF_ASO", u("CNPJ: 12.ABC.345/01DE-35") },
        { "no document", documento(""), "CNPJ_CPF_ASO", kVazio },
        { "registered client", {}, "Nome_Cliente", u("ALFA METALÚRGICA LTDA") },
        { "registered client", {}, "Nome_Cliente_com_Titulo",
            u("Empresa:           CNPJ: 11.222.333/0001-81\rALFA METALÚRGICA LTDA") },
        { "registered client", {}, "Codigo_Cliente", u("10") },
        { "no coordination and a name on the record",
            [](Contexto& c) {
                // Both values are needed for the case: with coordination type 2, the name typed on
                // the record replaces the client's registered name.
                poe(c.cliente, "COORDENACAO_TIPO", 2);
                poe(c.ficha, "NOME_CLIENTE", u("OBRA CENTRO"));
            },
            "Nome_Cliente", u("OBRA CENTRO") },
        { "print type 5 without the full-address variant: the street",
            [](Contexto& c) { poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u("5")); }, "End_Cliente",
            u("AV. BRASIL, 500") },
        { "other print types: the street", {}, "End_Cliente", u("AV. BRASIL, 500") },
        { "registered walk-in, document 99999999999999", [](Contexto& c) { avulso(c, true); }, "CNPJ_Cliente", kVazio },
        { "registered walk-in, document 99999999999999", [](Contexto& c) { avulso(c, true); }, "CNPJ_CPF_ASO", kVazio },
        { "registered walk-in, document 99999999999999", [](Contexto& c) { avulso(c, true); },
            "Nome_Cliente_com_Titulo", u("Empresa:           CNPJ: \rPADARIA DO BAIRRO") },
        { "registered walk-in", [](Contexto& c) { avulso(c, true); }, "Nome_Cliente", u("PADARIA DO BAIRRO") },
        { "registered walk-in", [](Contexto& c) { avulso(c, true); }, "Codigo_Cliente", u("77") },
        { "registered walk-in with a CPF",
            [](Contexto& c) {
                // The helper must run first, since it writes the fourteen nines; the CPF then
                // overwrites them. In the opposite order the document would count as missing and
                // the answer would be empty.
                avulso(c, true);
                poe(c.clienteAvulso, "CNPJ_CPF", u("98765432100"));
            },
            "CNPJ_CPF_ASO", u("CPF: 987.654.321-00") },
        { "walk-in not registered", [](Contexto& c) { avulso(c, false); }, "Nome_Cliente", u("MARIA AUTÔNOMA") },
        { "walk-in not registered", [](Contexto& c) { avulso(c, false); }, "Nome_Cliente_com_Titulo",
            u("Empresa:\rMARIA AUTÔNOMA") },
        { "walk-in not registered", [](Contexto& c) { avulso(c, false); }, "CNPJ_Cliente", kVazio },
        { "walk-in not registered", [](Contexto& c) { avulso(c, false); }, "Codigo_Cliente", kVazio },
        { "CAEPF", [](Contexto& c) { poe(c.cliente, "CAEPF", u("98765432100153")); }, "CAEPF_Titulo",
            u("Atividade Econômica (CAEPF):") },
        { "no CAEPF", {}, "CAEPF_formatado", kVazio },
    });
}

TEST(VariaveisAso, TheClinicHeader)
{
    confere({
        { "clinic",
            [](Contexto& c) {
                // Street and district are joined by a bare hyphen, without the spaces that the
                // client's full address has.
                poe(c.clinica, "ENDERECO", u("RUA DAS FLORES, 100"));
                poe(c.clinica, "BAIRRO", u("CENTRO"));
            },
            "Endereco", u("RUA DAS FLORES, 100-CENTRO") },
        { "clinic",
            [](Contexto& c) {
                // The postcode is stored as eight digits and printed as "01310-100". The city
                // comes from the context's own member and not from the clinic's row, so all three
                // have to be set for the full line.
                poe(c.clinica, "CEP", u("01310100"));
                poe(c.clinica, "ESTADO", u("SP"));
                c.cidadeClinica = u("SÃO PAULO");
            },
            "CEP_Cidade_Estado", u("01310-100-SÃO PAULO-SP") },
        { "clinic", [](Contexto& c) { poe(c.clinica, "TELEFONE", u("(11) 5555-0000")); }, "Telefone",
            u("FONE: (11) 5555-0000") },
    });
}

TEST(VariaveisAso, TheExamTypeAndDates)
{
    // The conclusion falls on the 7th and the exam on the 5th, so a printed day shows which date a
    // variable follows.
    const auto concluido = [](Contexto& c) { poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 7)); };
    // The record's type and the caption the editor shows for it.
    const auto tipo = [](const char* codigo, const char* t) {
        // Sets the type in both places that can supply it, the record and the editor's caption.
        // Both arguments must point to a string, even an empty one, because the first character of
        // the code is read.
        return [codigo, t](Contexto& c) {
            // An empty code leaves the type of the base record untouched. The last row uses this:
            // with the caption emptied as well, DescExame has to find "PERIÓDICO" from the record.
            if (*codigo)
                poe(c.ficha, "TIPO_EXAME", u(codigo));
            c.editor.tipoExameFicha = u(t);
        };
    };
    // The print type is a parameter because the setting depends on it: with type 1 the dates come
    // back empty, while with type 5 the same setting has no effect on them.
    const auto graficoSemDatas = [](const char* tipoImpressao) {
        return [tipoImpressao](Contexto& c) {
            poe(c.parametrosGerais, "NAO_MOSTRAR_DATA_NO_ASO_GRAFICO", 1);
            poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u(tipoImpressao));
        };
    };
    // Unset and empty are different results here. A dismissal, or a record without DATA_RETORNO,
    // leaves Data_Validade unset; a parameter that hides the date answers with an empty value. In
    // the words variables the spacing counts too: Data_Exame_Extenso has two spaces before the
    // year and LocalDataExtenso has one, with the city in title case and without accents.
    confere({
        { "concluded on the 7th", concluido, "Data_Exame_Extenso", u("7 de março de  2024") },
        { "open record: the exam date", {}, "Data_Exame_Extenso", u("5 de março de  2024") },
        { "open record", {}, "Data_Exame_Conclusao", kVazio },
        { "open record", {}, "4Vias_DataExame", u("05/03/2024") },
        { "concluded", concluido, "Data_Exame_Conclusao", u("07/03/2024") },
        { "concluded, always the exam date",
            [&](Contexto& c) {
                // The conclusion date is set first so that there is something to override: with
                // the parameter on, the answer is the exam date, the 5th, although the record was
                // concluded on the 7th.
                concluido(c);
                poe(c.parametrosGerais, "MOSTRAR_SEMPRE_DATA_CONCLUSAO", 1);
            },
            "Data_Exame_Conclusao", u("05/03/2024") },
        { "periodic", {}, "Data_Validade", u("05/03/2025") },
        { "dismissal", tipo("4", "DEMISSIONAL"), "Data_Validade", kNaoDefinido },
        { "dismissal", tipo("4", "DEMISSIONAL"), "4Vias_DataValidade", kNaoDefinido },
        { "return to work", tipo("3", "RETORNO AO TRABALHO"), "Data_Validade", u("05/03/2025") },
        { "return to work without the next date",
            [&](Contexto& c) {
                // A return to work normally prints the next date, as the row before shows. This
                // parameter takes it away by answering with an empty value, not by leaving the
                // variable unset as a dismissal does.
                tipo("3", "RETORNO AO TRABALHO")(c);
                poe(c.parametrosGerais, "PROX_PERIO_RETOR_TRAB", 1);
            },
            "Data_Validade", kVazio },
        { "no next date on the record", [](Contexto& c) { c.ficha.remove(u("DATA_RETORNO")); }, "Data_Validade",
            kNaoDefinido },
        { "graphic ASO without dates, print type 1", graficoSemDatas("1"), "Data_Exame", kVazio },
        { "graphic ASO without dates, print type 1", graficoSemDatas("1"), "Data_Validade", kVazio },
        { "graphic ASO without dates, print type 1", graficoSemDatas("1"), "DataExtenso", kVazio },
        { "graphic ASO without dates, print type 5", graficoSemDatas("5"), "Data_Exame", u("05/03/2024") },
        { "graphic ASO without dates, print type 5", graficoSemDatas("5"), "Data_Validade", u("05/03/2025") },
        { "graphic ASO without dates: the four-copy dates still print", graficoSemDatas("1"), "4Vias_DataExtenso",
            u("SÃO PAULO.") },
        { "place and date hidden", [](Contexto& c) { c.editor.localDataNaoMostrar = true; }, "4Vias_DataExtenso",
            kVazio },
        { "the place and the record's exam date in words", {}, "LocalDataExtenso", u("Sao Paulo 5 de março de 2024.") },
        { "type and date", {}, "TipoExameData", u("PERIÓDICO  05/03/2024") },
        { "sporadic", tipo("6", "ESPORÁDICOS (SEM ASO)"), "DescExame", u("COMPLEMENTAR(ES)") },
        { "type from the record without the editor's caption", tipo("", ""), "DescExame", u("PERIÓDICO") },
    });
}

TEST(VariaveisAso, TheExamLists)
{
    // One finished exam and one without result or date, so a single row covers both forms. It also
    // turns the results on; a case that wants them off has to change the parameter after calling
    // it.
    const auto doisExames = [](Contexto& c) {
        c.exames = { exame("Hemograma", "N", QDate(2024, 3, 2)), exame("Glicemia", "") };
        poe(c.parametrosGerais, "MOSTRAR_RESULTADO_EXAMES_ASO", 1);
    };
    confere({
        { "results shown", doisExames, "Exames_Perfil",
            u("Hemograma 02/03/2024 Normal - Glicemia(___/___/___) Pendente") },
        { "no dates, no results",
            [&](Contexto& c) {
                // With both settings the text is reduced to the names. The blank date of the
                // pending exam disappears too, giving "Hemograma - Glicemia".
                doisExames(c);
                poe(c.parametrosGerais, "MOSTRAR_RESULTADO_EXAMES_ASO", 0);
                poe(c.parametrosGerais, "NAO_MOSTRAR_DATA_EXAMES_COMPL", 1);
            },
            "Exames_Perfil", u("Hemograma - Glicemia") },
        { "the request date instead",
            [&](Contexto& c) {
                // Under this setting the pending exam prints a date as well: both show 01/03/2024,
                // the day they were requested, and not the result date 02/03 or the blank.
                doisExames(c);
                poe(c.parametrosGerais, "MOSTRAR_RESULTADO_EXAMES_ASO", 0);
                poe(c.parametrosGerais, "TROCAR_DATA_RESULT_SOLIC", 1);
            },
            "Exames_Perfil", u("Hemograma 01/03/2024 - Glicemia 01/03/2024") },
        { "not authorised", [](Contexto& c) { c.exames = { exame("ACUIDADE VISUAL", "T", QDate(2024, 3, 2)) }; },
            "Nome_Exame", u("Acuidade Visual(*)") },
        { "not authorised, results shown",
            [](Contexto& c) {
                // Result "T" has two forms. With the results shown, the text says in full that the
                // employer did not authorise it; without them, as in the row before, the name gets
                // a "(*)" after it.
                c.exames = { exame("ACUIDADE VISUAL", "T", QDate(2024, 3, 2)) };
                poe(c.parametrosGerais, "MOSTRAR_RESULTADO_EXAMES_ASO", 1);
            },
            "Exames_Perfil", u("ACUIDADE VISUAL 02/03/2024 NÃO AUTORIZADO (pelo empregador)") },
        { "exams still valid and no new exam",
            [](Contexto& c) {
                // Message 6 is switched on, yet it must not appear: a list of exams still valid
                // counts as something to print, and the ">>> " mark stays even with no new exam
                // behind it.
                c.editor.examesEmDia = u("AUDIOMETRIA");
                poe(c.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED", 6);
            },
            "Exames_Perfil", u("AUDIOMETRIA >>> ") },
        { "exams still valid and a new one",
            [](Contexto& c) {
                // The valid exams end in ">>> " and the new exam is joined with " - ", so two
                // spaces meet in the expected text. Tidying either piece would change the printed
                // line.
                c.editor.examesEmDia = u("AUDIOMETRIA");
                c.exames = { exame("Hemograma", "N", QDate(2024, 3, 2)) };
            },
            "Exames_Perfil", u("AUDIOMETRIA >>>  - Hemograma 02/03/2024") },
        { "exams still valid, periodicity ignored",
            [](Contexto& c) {
                // When the record ignores the periodicity, the valid exams are not listed. The
                // answer is then a present but empty text, not an empty value, and no message
                // replaces it because none is configured.
                c.editor.examesEmDia = u("AUDIOMETRIA");
                poe(c.ficha, "PERIODICIDADE_IGNORAR", 1);
            },
            "Exames_Perfil", u("") },
        { "no exam, message 6", [](Contexto& c) { poe(c.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED", 6); },
            "Exames_Perfil", u("EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO") },
        { "no exam, message 6", [](Contexto& c) { poe(c.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED", 6); },
            "MensagemExames", u("EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO") },
        { "no exam, message 5", [](Contexto& c) { poe(c.parametrosGerais, "MOSTRA_MENS_ASO_EXAM_CRITE_MED", 5); },
            "MensagemExames", u("EXAMES COMPLEMENTARES A CRITÉRIO MÉDICO") },
        { "no exam, no message", {}, "MensagemExames", kVazio },
        { "with exams the message is left unset", doisExames, "MensagemExames", kNaoDefinido },
        { "columns", doisExames, "Nome_Exame_Data_Col1", u("02/03/2024\n(___/___/___)") },
    });
}

TEST(VariaveisAso, TheTwoColumnsTakeTenAndFourteenPositions)
{
    Contexto c = base();
    // The numbers are padded to two digits so that a search for "EXAME 05" cannot match another
    // exam. The UTF-8 bytes are a temporary that lasts until the end of the statement, long enough
    // because exame() copies them into a QString.
    for (int i = 1; i <= 26; ++i)
        c.exames.push_back(exame(
            QStringLiteral("EXAME %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), "N", QDate(2024, 3, 2)));
    ColunasExames x = colunasExames(c);
    // Ten lines split into ten parts, so this also rules out a line break after the last exam,
    // which would add an empty eleventh part.
    EXPECT_EQ(x.col1.split(QLatin1Char('\n')).size(), 10);
    EXPECT_TRUE(x.col1.endsWith(u("EXAME 10")));
    EXPECT_TRUE(x.col2.startsWith(u("EXAME 11")));
    EXPECT_TRUE(x.col2.endsWith(u("EXAME 24"))); // rows 25 and 26 are not printed
    // The dates are a separate column that must have as many lines as the names beside it, or the
    // dates would print next to the wrong exams.
    EXPECT_EQ(x.dataCol2.split(QLatin1Char('\n')).size(), 14);
    EXPECT_EQ(resposta(c, u("Nome_Exame_Col2")), x.col2);

    // An exam not done is left out with MOSTRA_NAO_REALIZADOS 2, but keeps its
    // position: the exam after it moves one place further.
    c.exames[4].resultado = u("D");
    // This setting is read from the parametros row, whereas most settings in these tests are in
    // parametrosGerais; writing it to the wrong row would leave the exam on the page.
    poe(c.parametros, "MOSTRA_NAO_REALIZADOS", 2);
    x = colunasExames(c);
    EXPECT_FALSE(x.col1.contains(u("EXAME 05")));
    // The first column shrinks to nine lines and is not refilled from the second, which still
    // begins with "EXAME 11". Filtering the list before dividing it would move exam 11 into the
    // first column.
    EXPECT_EQ(x.col1.split(QLatin1Char('\n')).size(), 9);
    EXPECT_TRUE(x.col2.startsWith(u("EXAME 11")));
    EXPECT_FALSE(textoExames(c, false).contains(u("EXAME 05")));
    // Shown with MOSTRA_NAO_REALIZADOS 1.
    poe(c.parametros, "MOSTRA_NAO_REALIZADOS", 1);
    // The result is still "D", so the parameter alone decides whether the exam appears.
    EXPECT_TRUE(colunasExames(c).col1.contains(u("EXAME 05")));
}

TEST(VariaveisAso, TheRisksFitnessAndRemarks)
{
    // The two "F" rows stand next to each other, which is what puts them under one heading: agents
    // within a group are joined by " - " and groups by a comma.
    const auto tresRiscos = [](Contexto& c) {
        c.riscos = { risco("F", "Ruído"), risco("F", "Vibração"), risco("Q", "Poeira") };
    };
    {
        Contexto c = base();
        tresRiscos(c);
        EXPECT_EQ(textoRiscosAgrupados(c), u("FÍSICO(s): Ruído - Vibração, QUÍMICO(s): Poeira"));
        // Print type 2 puts twenty spaces in front of the same text, so the list starts further to
        // the right on the first line.
        poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u("2"));
        EXPECT_EQ(textoRiscosAgrupados(c),
            QString(20, QLatin1Char(' ')) + u("FÍSICO(s): Ruído - Vibração, QUÍMICO(s): Poeira"));
        // Rows of one group that are not adjacent make two groups.
        c.riscos = { risco("F", "Calor"), risco("Q", "Poeira"), risco("F", "Ruído") };
        // The type is changed again to get rid of that indent before the grouping is compared. The
        // function follows the order of the rows, so rows that should share a heading have to
        // arrive together.
        poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u("8"));
        EXPECT_EQ(textoRiscosAgrupados(c), u("FÍSICO(s): Calor, QUÍMICO(s): Poeira, FÍSICO(s): Ruído"));
    }
    // The absence message is filled in for both values of the setting. With 1 it must stay hidden
    // although there is a text to print, while RiscosPresentesAusentes still answers "AUSENTE(S)".
    const auto semRiscosNaoMostrar = [](int v) {
        return [v](Contexto& c) {
            poe(c.parametrosGerais, "AUSENCIA_DE_RISCOS_NAO_MOSTRAR", v);
            poe(c.parametrosGerais, "MENSAGEM_INEXISTENCIA_RISCO", u("Não há riscos no ambiente."));
        };
    };
    const auto altura = [](Contexto& c) { c.editor.mensagemAltura = 1; };
    const auto observacao = [](Contexto& c) { poe(c.ficha, "OBSERVACAO_ASO", u("Uso de óculos")); };
    // The runs of spaces belong to the expected text. A remark alone gets "OBS.:", three spaces
    // and six more; a height item alone is followed by eight spaces and has no label; with
    // neither, the variable is unset. Nome_Risco goes through the title case, which also removes
    // the accents: "Ruído" prints as "Ruido".
    confere({
        { "three risks, title case", tresRiscos, "Nome_Risco", u("Fisico(s): Ruido - Vibracao, Quimico(s): Poeira") },
        { "three risks", tresRiscos, "Riscos_e_Agentes_Caption", u("Descrição") },
        { "three risks", tresRiscos, "MensagemAusenciaRiscos", kVazio },
        { "three risks", tresRiscos, "RiscosPresentesAusentes", u("PRESENTE(S)") },
        { "no risks, absence shown", semRiscosNaoMostrar(0), "Nome_Risco",
            u("Ausencia de Riscos Ocupacionais Especificos") },
        { "no risks, absence shown", semRiscosNaoMostrar(0), "Riscos_e_Agentes_Caption",
            u("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS") },
        { "no risks, absence shown", semRiscosNaoMostrar(0), "MensagemAusenciaRiscos",
            u("Não há riscos no ambiente.") },
        { "no risks, absence hidden", semRiscosNaoMostrar(1), "Nome_Risco", u("") },
        { "no risks, absence hidden", semRiscosNaoMostrar(1), "Riscos_e_Agentes_Caption", kVazio },
        { "no risks, absence hidden", semRiscosNaoMostrar(1), "MensagemAusenciaRiscos", kVazio },
        { "no risks, absence hidden", semRiscosNaoMostrar(1), "RiscosPresentesAusentes", u("AUSENTE(S)") },
        { "height item, no remark", altura, "Obs", u("APTO PARA TRABALHAR EM ALTURA") + QString(8, QLatin1Char(' ')) },
        { "remark, no item", observacao, "Obs", u("OBS.:   ") + QString(6, QLatin1Char(' ')) + u("Uso de óculos") },
        { "remark and item",
            [&](Contexto& c) {
                // The order of the two calls does not matter, since they write different fields.
                // In the answer the height item comes first and the remark after it.
                observacao(c);
                altura(c);
            },
            "Obs_Aso", u("OBS.: APTO PARA TRABALHAR EM ALTURA") + QString(8, QLatin1Char(' ')) + u("Uso de óculos") },
        { "remark, no item, print type 8",
            [&](Contexto& c) {
                // Print type 8 omits the label "OBS.:" but keeps eight spaces before the remark.
                observacao(c);
                poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u("8"));
            },
            "Obs", u("        Uso de óculos") },
        { "remark and a fitness box",
            [&](Contexto& c) {
                // The box's message begins with its own " - " and is inserted unchanged between
                // the label and the remark, so its leading space adds to the padding around it.
                observacao(c);
                c.editor.mensagemMaquinasMoveis = u(" - APTO PARA OPERAR MÁQUINAS MÓVEIS.");
            },
            "Obs",
            u("OBS.:     ") + u(" - APTO PARA OPERAR MÁQUINAS MÓVEIS.") + QString(4, QLatin1Char(' '))
                + u("Uso de óculos") },
        { "no item and no remark", {}, "Obs", kNaoDefinido },
        { "height item", altura, "AptoAltura1", u("Apto para trabalhar em Altura") + QString(8, QLatin1Char(' ')) },
        { "no height item", {}, "AptoAltura2", QString(6, QLatin1Char(' ')) },
        { "disability", [](Contexto& c) { c.editor.pne = true; }, "AptoPNE",
            u(" (obs.: Pessoas Com Deficiência conforme Lei nr. 13.146 de 6 de julho de 2015.)") },
        { "clinic message",
            [](Contexto& c) {
                // The text prints when the second parameter allows it, so the case sets both.
                poe(c.parametrosGerais, "ASO_MENSAGEM", u("Guarde este atestado."));
                poe(c.parametrosGerais, "ASO_MENSAGEM_MOSTRAR", 1);
            },
            "MensagemAso", u("Guarde este atestado.") },
    });
}

TEST(VariaveisAso, ThePhysiciansAndTheFooter)
{
    // Builds an examiner with the two details that change the output. Without a telephone the
    // "FONE:" line is left out together with its carriage return; an inactive physician is treated
    // as if there were no examiner.
    const auto examinador = [](const char* fone, int inativo) {
        return [fone, inativo](Contexto& c) {
            // The name ends in a space on purpose for the check: the expected "DR. PAULO
            // EXAMINADOR CRM:12345" has a single space, so the stored one must not be doubled.
            poe(c.examinador, "NOME", u("DR. PAULO EXAMINADOR "));
            poe(c.examinador, "RESPREG_NROC", u("12345"));
            poe(c.examinador, "TELEFONE", u(fone));
            poe(c.examinador, "INATIVO", inativo);
        };
    };
    const auto coordenador = [](Contexto& c) {
        poe(c.coordenador, "NOME", u("DRA. ANA COORDENADORA"));
        poe(c.coordenador, "RESPREG_NROC", u("22222"));
        poe(c.coordenador, "RESPREG_UFOC", u("SP"));
        poe(c.coordenador, "QUALIFICACAO", u("Médica do Trabalho"));
        poe(c.coordenador, "REG_MTB", u("MTB 9876"));
    };
    // The coordinator is filled in completely before the type is set, so the empty answers
    // expected further down come from type 3 and not from missing data.
    const auto coordenacao3 = [&](Contexto& c) {
        coordenador(c);
        poe(c.cliente, "COORDENACAO_TIPO", 3);
    };
    // The coordinator is present here as well, so with the parameter at 0 the six blank answers
    // are a matter of the setting alone.
    const auto avulsoSemCoordenador = [&](Contexto& c) {
        coordenador(c);
        avulso(c, true);
        poe(c.parametrosGerais, "MOSTRAR_MED_COORD_AVULSO", 0);
    };
    // Starts from the hidden variant and changes the one parameter afterwards; writing the 1
    // before the call would have it overwritten with 0.
    const auto avulsoComCoordenador = [&](Contexto& c) {
        avulsoSemCoordenador(c);
        poe(c.parametrosGerais, "MOSTRAR_MED_COORD_AVULSO", 1);
    };
    // The list is left modifiable because two loops append rows to it. For a registered walk-in,
    // crm_med_coordenador answers with name and number together, "DRA. ANA COORDENADORA
    // CRM:22222-SP", where an ordinary client gets just "CRM: 22222-SP".
    std::vector<Caso> casos = {
        { "examiner with telephone", examinador("(11) 4444-0000", 0), "MedicoExaminador",
            u("DR. PAULO EXAMINADOR CRM:12345\rFONE:(11) 4444-0000") },
        { "examiner without telephone", examinador("", 0), "MedicoExaminador", u("DR. PAULO EXAMINADOR CRM:12345") },
        { "only an inactive physician", examinador("", 1), "MedicoExaminador", kVazio },
        { "no examiner", {}, "MedicoExaminador", kVazio },
        { "examiner hidden by the parameters",
            [&](Contexto& c) {
                examinador("", 0)(c);
                poe(c.parametrosGerais, "ASO_NAO_MOSTRAR_MEDICO_EXAMIN", 1);
            },
            "MedicoExaminador", kVazio },
        { "coordinator", coordenador, "MedicoCoordenador", u("DRA. ANA COORDENADORA CRM:22222-SP") },
        { "examiner with the council's state",
            [&](Contexto& c) {
                // The base examiner has no state for the council, so it is added afterwards; the
                // number then gets "-GO" behind it.
                examinador("", 0)(c);
                poe(c.examinador, "RESPREG_UFOC", u("GO"));
            },
            "MedicoExaminador", u("DR. PAULO EXAMINADOR CRM:12345-GO") },
        { "coordinator without the council's state",
            [&](Contexto& c) {
                // The state is blanked after the helper has set "SP". The hyphen must go with it,
                // leaving "CRM: 22222".
                coordenador(c);
                poe(c.coordenador, "RESPREG_UFOC", u(""));
            },
            "crm_med_coordenador", u("CRM: 22222") },
        { "coordinator", coordenador, "TituloMedicoCoordenador", u("Médico Responsável") },
        { "coordinator", coordenador, "crm_med_coordenador", u("CRM: 22222-SP") },
        { "coordinator", coordenador, "reg_mtb", u("MTB 9876") },
        { "expired PCMSO hidden",
            [&](Contexto& c) {
                // Hiding the coordinator takes both the editor's expired flag and the clinic's
                // parameter, set here together with a coordinator that would otherwise print.
                coordenador(c);
                c.editor.pcmsoVencido = true;
                poe(c.parametrosGerais, "OCULTAR_MED_COORD_PCMSO_VENCIDO", 1);
            },
            "MedicoCoordenador", kVazio },
        { "walk-in shown", avulsoComCoordenador, "crm_med_coordenador", u("DRA. ANA COORDENADORA CRM:22222-SP") },
        { "walk-in shown", avulsoComCoordenador, "TituloMedicoCoordenador", u("Médico Responsável") },
        { "certificate 42", [](Contexto& c) { c.editor.numeroAso = 42; }, "NumeroAso", u("000042") },
        { "copies", {}, "mVia2", u("2ª VIA") },
        { "A4 copy label", [](Contexto& c) { poe(c.parametrosGerais, "ASO_2_VIA", u("COLABORADOR")); }, "2via_AsoA4",
            u("COLABORADOR") },
        { "operator", {}, "Cod_Usuario", u("7") },
        { "printing time", [](Contexto& c) { c.impressoEm = QDateTime(QDate(2024, 3, 7), QTime(14, 5)); },
            "Data_Hora_Atual", u("07/03/24  14:05") },
        { "printing time", [](Contexto& c) { c.impressoEm = QDateTime(QDate(2024, 3, 7), QTime(14, 5)); }, "Hora_Exame",
            u("14:05") },
    };
    // No coordination (type 3): four names print nothing, the qualification and the registration still print.
    for (const char* nome : { "MedicoCoordenador", "TituloMedicoCoordenador", "CRM_GO", "reg_mtb" })
        casos.push_back({ "coordination type 3", coordenacao3, nome, kVazio });
    // These two continue to print under type 3, unlike the four names above, so the rule cannot be
    // applied to the coordinator as a whole.
    casos.push_back({ "coordination type 3", coordenacao3, "qualificacao", u("Médica do Trabalho") });
    casos.push_back({ "coordination type 3", coordenacao3, "crm_med_coordenador", u("CRM: 22222-SP") });
    // A walk-in client without the coordinator shown: all six print nothing.
    for (const char* nome :
        { "MedicoCoordenador", "TituloMedicoCoordenador", "qualificacao", "crm_med_coordenador", "CRM_GO", "reg_mtb" })
        casos.push_back({ "walk-in, coordinator not shown", avulsoSemCoordenador, nome, kVazio });
    // The check runs last because the loops above are still adding rows, and while the helper
    // lambdas that other lambdas hold by reference are still in scope.
    confere(casos);
}

TEST(VariaveisAso, InstallationVariants)
{
    zktest::InstalacaoGuard inst;
    // Each call gives the whole list and replaces the previous one, so a variant from an earlier
    // step is off again unless it is named anew.
    const auto com = [&](const char* variantes) { inst.define(QStringLiteral("VariantesInstalacao"), u(variantes)); };
    Contexto c = base();
    // Read before a variant is defined, this is the value that Variante07 must turn into an empty
    // answer in the next step.
    EXPECT_EQ(resposta(c, u("DocumentoRG")), u("123456789"));

    com("Variante07");
    EXPECT_EQ(resposta(c, u("DocumentoRG")), kVazio);
    EXPECT_EQ(resposta(c, u("TituloIdentidade")), kVazio);
    // Type and caption are changed together, as the editor would show them. Under this variant the
    // printed description differs from the caption, and both are put back afterwards because the
    // date checks need a periodic record.
    poe(c.ficha, "TIPO_EXAME", u("2"));
    c.editor.tipoExameFicha = u("MUDANÇA DE RISCOS OCUPACIONAIS");
    EXPECT_EQ(resposta(c, u("DescExame")), u("MUDANÇA DE FUNÇÃO"));
    poe(c.ficha, "TIPO_EXAME", u("1"));
    c.editor.tipoExameFicha = u("PERIÓDICO");

    // An open record prints no next date under Variante10.
    com("Variante03; Variante10");
    // The next date exists on the record, but the answer is empty until a conclusion date is set;
    // the space after the semicolon in the list does no harm.
    EXPECT_EQ(resposta(c, u("Data_Validade")), kVazio);
    poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 7));
    EXPECT_EQ(resposta(c, u("Data_Validade")), u("05/03/2025"));

    // The full client address, for the record's client only when the variant is bound to it.
    com("Variante26:10/11");
    // The base client has code 10, which is in "10/11", so street, district, city, state and
    // postcode print in one line. Bound to 11 alone, the variant leaves this client with the
    // street.
    EXPECT_EQ(resposta(c, u("End_Cliente")), u("AV. BRASIL, 500 - JARDIM - SÃO PAULO-SP-CEP:01310-100"));
    com("Variante26:11");
    EXPECT_EQ(resposta(c, u("End_Cliente")), u("AV. BRASIL, 500"));

    com("variante34");
    // The context has no examiner here, and the text with blanks for the date prints all the same.
    // The variant's name is written in lower case, which is accepted.
    EXPECT_EQ(resposta(c, u("MedicoExaminador")), u("Liberado por médico examinador\r\rem: _____/_____/_____"));
    com("Variante09");
    EXPECT_EQ(resposta(c, u("funcao_por_cargo")), u("Cargo:"));
    com("Variante20");
    poe(c.empregado, "TIPO_SANGUINEO", u(" O+ "));
    // The spaces around the stored value are trimmed. Without this variant the variable answers
    // empty.
    EXPECT_EQ(resposta(c, u("TipoSanguineo")), u("O+"));
}

TEST(VariaveisAso, ThePartnerFirmsCoordinatorUnderVariante30)
{
    zktest::InstalacaoGuard inst;
    Contexto c = base();
    poe(c.coordenador, "NOME", u("DRA. ANA COORDENADORA"));
    poe(c.coordenador, "RESPREG_NROC", u("22222"));
    poe(c.coordenador, "REG_MTB", u("MTB 1"));
    poe(c.ficha, "ID_CLIENTE_PARCERIA", 5);
    // The partner's row carries the number that the record refers to, 5, and Variante14 has to be
    // bound to that same number for the partner's coordinator to be used.
    poe(c.parceira, "ID_CLIENTE", 5);
    poe(c.coordenadorParceira, "NOME", u("DR. BETO PARCEIRO"));
    poe(c.coordenadorParceira, "RESPREG_NROC", u("33333"));
    poe(c.coordenadorParceira, "REG_MTB", u("MTB 2"));
    // Three conditions must hold together: Variante30 is on, Variante16 is bound to client 10 and
    // Variante14 to partner 5. Each later row breaks one of them and must fall back on the
    // clinic's coordinator, for the name and the registration alike.
    const struct {
        const char* variantes;
        const char* coordenador;
        const char* mtb;
    } casos[] = {
        { "Variante30;Variante16:10;Variante14:5", "DR. BETO PARCEIRO CRM:33333", "MTB 2" },
        { "Variante30;Variante16:11;Variante14:5", "DRA. ANA COORDENADORA CRM:22222", "MTB 1" }, // another client
        { "Variante30;Variante16:10;Variante14:6", "DRA. ANA COORDENADORA CRM:22222", "MTB 1" }, // another partner
        { "Variante16:10;Variante14:5", "DRA. ANA COORDENADORA CRM:22222", "MTB 1" }, // without Variante30
    };
    for (const auto& k : casos) {
        inst.define(QStringLiteral("VariantesInstalacao"), u(k.variantes));
        EXPECT_EQ(resposta(c, u("MedicoCoordenador")), u(k.coordenador)) << k.variantes;
        EXPECT_EQ(resposta(c, u("reg_mtb")), u(k.mtb)) << k.variantes;
    }
    // The expired rule hides the partner's coordinator too.
    inst.define(QStringLiteral("VariantesInstalacao"), u("Variante30;Variante16:10;Variante14:5"));
    c.editor.pcmsoVencido = true;
    poe(c.parametrosGerais, "OCULTAR_MED_COORD_PCMSO_VENCIDO", 1);
    EXPECT_EQ(resposta(c, u("MedicoCoordenador")), kVazio);
    EXPECT_EQ(resposta(c, u("reg_mtb")), kVazio);
    // Under Variante30 the walk-in client's coordinator follows the editor's box.
    Contexto a = base();
    // A new context is used because the other one now has the expired flag and its parameter set,
    // which would hide the coordinator for a different reason.
    avulso(a, true);
    poe(a.parametrosGerais, "MOSTRAR_MED_COORD_AVULSO", 1);
    poe(a.coordenador, "NOME", u("DRA. ANA COORDENADORA"));
    inst.define(QStringLiteral("VariantesInstalacao"), u("Variante30"));
    a.editor.medCoordAvulso = u("DR. X CRM:1");
    // The parameter is 1 and a coordinator is on file, which is enough without Variante30. Here
    // the answer stays empty until the editor's box is ticked, and what prints then is the
    // editor's own text, unchanged.
    EXPECT_EQ(resposta(a, u("MedicoCoordenador")), kVazio);
    a.editor.coordenadorAvulso = true;
    EXPECT_EQ(resposta(a, u("MedicoCoordenador")), u("DR. X CRM:1"));
    EXPECT_EQ(resposta(a, u("TituloMedicoCoordenador")), u("Médico Responsável"));
}

TEST(VariaveisAso, TheVariablesOfTheVariantLayouts)
{
    // The balance message starts with " - ", which must not show inside the quotation marks that
    // Variante28Apto puts around each item.
    const auto apto = [](Contexto& c) {
        c.editor.situacao = u("A");
        c.editor.mensagemAltura = 1;
        c.editor.mensagemEquilibrio = u(" - APTO NO EXAME DE TESTE DE EQUILÍBRIO ROMBERG");
    };
    // The two "Q" rows are separated on purpose. Riscos_Variante01 has to bring them together and
    // sort them, "Acetona, Poeira", whereas Variante28_Risco_Quimico keeps the record's order,
    // "Poeira, Acetona".
    const auto riscos = [](Contexto& c) {
        c.riscos = { risco("Q", "Poeira"), risco("F", "Ruído"), risco("Q", "Acetona") };
    };
    const auto audiometria = [](Contexto& c) {
        ExameFicha x = exame("AUDIOMETRIA", "N");
        // The helper does not set a code, so the one that goes with the audiometry is added here.
        x.codigo = u("AUD");
        c.exames << x;
        // The exam has no result date and was requested on 1 March, so the expected 08/03/2024 can
        // come only from the record's conclusion.
        poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 8));
    };
    // Variante28Apto has three outcomes without the editor's box: the items for a fit employee, an
    // empty value when fit without items, and unset when unfit. These rows run with no variant
    // defined, which shows that the names answer outside their own installation too.
    confere({
        { "apt, height item and balance box", apto, "Variante28Apto",
            u("Apto  \"APTO PARA TRABALHAR EM ALTURA\" \"APTO NO EXAME DE TESTE DE EQUILÍBRIO ROMBERG\"") },
        { "unfit",
            [&](Contexto& c) {
                apto(c);
                c.editor.situacao = u("I");
            },
            "Variante28Apto", kNaoDefinido },
        { "apt without item", [](Contexto& c) { c.editor.situacao = u("A"); }, "Variante28Apto", kVazio },
        { "unfit, the editor's box ticked",
            [&](Contexto& c) {
                // The employee is set to unfit after the helper made them fit, and the ticked box
                // still prints "Apto" with its items: the box overrides the situation.
                apto(c);
                c.editor.situacao = u("I");
                c.editor.imprimirApto = true;
            },
            "Variante28Apto",
            u("Apto  \"APTO PARA TRABALHAR EM ALTURA\" \"APTO NO EXAME DE TESTE DE EQUILÍBRIO ROMBERG\"") },
        { "apt without item, the box ticked",
            [](Contexto& c) {
                // With the box ticked, the word prints even without items, followed by the three
                // spaces that are part of the expected text.
                c.editor.situacao = u("A");
                c.editor.imprimirApto = true;
            },
            "Variante28Apto", u("Apto   ") },
        { "the operator's default city", [](Contexto& c) { c.cidadePadrao = u("CAMPINAS"); }, "Variante14_Cidade",
            u("CAMPINAS") },
        { "unfit", [](Contexto& c) { c.editor.situacao = u("I"); }, "Variante28Inapto", u("Inapto") },
        { "apt", [](Contexto& c) { c.editor.situacao = u("A"); }, "Variante28Inapto", kVazio },
        { "age without the word", nullptr, "IdadeVariante28", u("43") },
        { "two chemical agents, no leading comma", riscos, "Variante28_Risco_Quimico", u("Poeira, Acetona") },
        { "no accident agent", riscos, "Variante28_Risco_Acidente", u("") },
        { "groups by letter, F before Q, agents sorted", riscos, "Riscos_Variante01",
            u("FÍSICO(s): Ruído\rQUÍMICO(s): Acetona, Poeira") },
        { "no risks", nullptr, "Riscos_Variante01", u("") },
        { "periodic (the title case of the resolver)", nullptr, "Desc_Exame_Variante10", u("0295-Periodico") },
        { "sporadic outside Variante10: the referred exam",
            [](Contexto& c) {
                // For a sporadic exam the description comes from the exam it refers to, in title
                // case: "ADMISSIONAL" becomes "Admissional".
                poe(c.ficha, "TIPO_EXAME", u("6"));
                poe(c.ficha, "EXAME_OCUPACIONAL_REFERENCIA", u("ADMISSIONAL"));
            },
            "Desc_Exame_Variante10", u("Admissional") },
        { "no audiometry", nullptr, "Data_Exame_Variante14", kNaoDefinido },
        { "no audiometry", nullptr, "Tipo_Exame_Variante14", kVazio },
        { "audiometry: the conclusion date", audiometria, "Data_Exame_Variante14", u("08/03/2024") },
        { "audiometry", audiometria, "Tipo_Exame_Variante14", u("AUDIOMETRIA") },
        { "identity", nullptr, "Variante14_Identidade", u("123456789/SSP-SP") },
        { "never answered (not a name of the table)", nullptr, "Variante14_Endereco", kNaoDefinido },
        { "header type line", nullptr, "CabeTipoExame_Variante12", u("Exame: PERIÓDICO") },
        { "header birth date", nullptr, "CabeDtNasc_Variante12", u("Dt.Nasc.: 06/03/1980") },
        { "Brazilian", nullptr, "TitOrgaoEmissorFichaVariante10", u("O. EXPEDIDOR:") },
        { "foreign", estrangeiro, "TitOrgaoEmissorFichaVariante10", kVazio },
        { "foreign", estrangeiro, "RG_Variante04", u("RNE V123456-7") },
        { "outside Variante34", nullptr, "MedExaminador_AsoVariante01", u("MÉDICO EXAMINADOR") },
        { "outside Variante34", nullptr, "MedicoExaminador_Titulo_Variante13", kVazio },
        { "sector hidden by the client", nullptr, "SetorDadosVariante30", kVazio },
        { "sector shown by the client",
            [](Contexto& c) {
                // The client's flag and the sector's row are both needed; the description alone
                // does not print.
                poe(c.cliente, "MOSTRAR_SETOR_NO_ASO", 1);
                poe(c.setor, "DESCRICAO", u("CALDEIRARIA"));
            },
            "SetorDadosVariante30", u("CALDEIRARIA") },
    });
    // The guard is created after the first table, so that those rows see no variant, and the rows
    // below run with Variante34 switched on.
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante34"));
    confere({
        { "Variante34", nullptr, "MedExaminador_AsoVariante01",
            u("Liberado por Médico Examinador em:\r                 \r_____/_____/_____") },
        { "Variante34",
            [](Contexto& c) {
                // Under Variante34 this name gives the examiner with the council number, without a
                // state because none is on the row.
                poe(c.examinador, "NOME", u("DR. X"));
                poe(c.examinador, "RESPREG_NROC", u("123"));
            },
            "MedicoExaminador_Nome_Variante13", u("DR. X CRM:123") },
    });
}
