// The print context read from a saved record: its rows, the exams in
// description order with their types and table-27 names, the risks in
// description order with the agent's letter and code, the ICD codes, the
// pictures as the blobs' bytes, and a record that does not exist.
#include "printing/ContextoImpressao.h"
#include "printing/ListasAso.h"

#include "FichaImpressaoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

using ContextoImpressaoTest = zktest::impressao::FichaImpressaoTest;

// Rows are saved in the tables the context draws on, then read back by a single contexto() call.
// Exams and risks go in out of order (HEM, RXT, AUD, ZZZ and X, F, Q), so both lists match only if
// the reading sorts them by description.
TEST_F(ContextoImpressaoTest, ReadsTheSavedRecordWithItsRows)
{
    const int f = ficha({ { "OBSERVACAO_ASO", "LINHA 1\nLINHA 2" } });
    exame(f, "HEM", QDate(2024, 4, 1), QDate(2024, 5, 2));
    exame(f, "RXT", QDate(2024, 4, 1));
    exame(f, "AUD", QDate(2024, 4, 3));
    // A code without a type row must still come out of the read, with temTipo false and empty
    // names; a read that dropped exams lacking a type would lose it.
    exame(f, "ZZZ", QDate(2024, 4, 3)); // no exam type
    risco(f, "X", QStringLiteral("QUEDA DE NÍVEL"), "09.01.001");
    risco(f, "F", QStringLiteral("RUÍDO CONTÍNUO"), "02.01.001");
    // Saved without a code, so its entry below ends in an empty last field: "Q|BENZENO|".
    risco(f, "Q", QStringLiteral("BENZENO"));
    Sql::exec(db(), QStringLiteral("INSERT INTO CID10 (ID_CID, CODIGO, DESCRICAO) VALUES (99001, 'XX1', 'ASMA')"));
    // The link holds the ICD code 'XX1', although its column is named ID_CID; the number 99001
    // given to the CID10 row is not used to find it.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO FICHA_MEDICA_CID (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_CID) VALUES (:C, :E, :F, 'XX1')"),
        { { "C", cliente }, { "E", empregado }, { "F", f } });
    // The explicit length counts the four leading bytes plus "logo". Bytes such as 0xFF are not
    // valid UTF-8, so a picture that passed through a text conversion on its way to the context
    // would no longer compare equal.
    const QByteArray logo("\xFF\xD8\xFF\xE0logo", 8);
    // The logo of the parameters row 9001 is what arrives as logotipoClinica; the client's own
    // logo is a separate field and stays empty here.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET LOGOTIPO_EMPRESA = :L WHERE ID_PARAMETRO = 9001"),
        { { "L", logo } });
    Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET IMG_ASSINATURA = :L WHERE ID_MEDICO = :M"),
        { { "L", QByteArray("assinatura") }, { "M", examinador } });

    // Taken only after the inserts and updates above, since the checks below all look at this one
    // reading.
    const Contexto c = contexto(f);
    EXPECT_EQ(c.idFicha, f);
    EXPECT_EQ(texto(c.ficha, QStringLiteral("TIPO_EXAME")), QStringLiteral("1"));
    EXPECT_EQ(c.ficha.value(QStringLiteral("OBSERVACAO_ASO")).toString(), QStringLiteral("LINHA 1\nLINHA 2"));
    EXPECT_EQ(texto(c.empregado, QStringLiteral("NOME")), QStringLiteral("JOÃO DA SILVA"));
    EXPECT_EQ(texto(c.funcao, QStringLiteral("DESCRICAO")), QStringLiteral("SOLDADOR"));
    EXPECT_EQ(texto(c.setor, QStringLiteral("DESCRICAO")), QStringLiteral("CALDEIRARIA"));
    EXPECT_EQ(texto(c.cliente, QStringLiteral("RAZAO_SOCIAL")), QStringLiteral("ALFA METALÚRGICA LTDA"));
    EXPECT_EQ(texto(c.clinica, QStringLiteral("RAZAO_SOCIAL")), QStringLiteral("CLÍNICA ZETA MEDICINA DO TRABALHO"));
    EXPECT_EQ(inteiro(c.parametros, QStringLiteral("VISUALIZAR_O_ASO_GRAFICO")), 1);
    EXPECT_FALSE(c.parametrosGerais.isEmpty());
    EXPECT_EQ(texto(c.examinador, QStringLiteral("NOME")), QStringLiteral("DR. PAULO EXAMINADOR"));
    EXPECT_EQ(texto(c.coordenador, QStringLiteral("NOME")), QStringLiteral("DRA. ANA COORDENADORA"));

    QStringList exames;
    // The separators keep empty fields visible: "ZZZ||" has neither description nor table-27 name,
    // while "RXT|RAIO X DE TÓRAX|" lacks only the latter.
    for (const auto& e : c.exames)
        exames << e.codigo + QLatin1Char('|') + e.descricao + QLatin1Char('|') + e.descricaoTabela27;
    // A null description sorts first in the database's order.
    EXPECT_EQ(exames,
        QStringList({ QStringLiteral("ZZZ||"), QStringLiteral("AUD|AUDIOMETRIA TONAL|Audiometria tonal ocupacional"),
            QStringLiteral("HEM|HEMOGRAMA COMPLETO|Hemograma com contagem de plaquetas"),
            QStringLiteral("RXT|RAIO X DE TÓRAX|") }));
    // The indexes follow the sorted list, not the order of insertion: 0 is ZZZ, 1 AUD, 2 HEM, 3
    // RXT. A new exam in this test can shift them.
    EXPECT_FALSE(c.exames[0].temTipo);
    EXPECT_TRUE(c.exames[1].temTabela27);
    EXPECT_FALSE(c.exames[3].temTabela27);
    EXPECT_EQ(c.exames[3].naoGerarEventoESocial, 1);
    EXPECT_EQ(c.exames[2].dataResultado, QDate(2024, 5, 2));
    // AUD was saved without a result date, which reads back as an invalid QDate and not as the
    // exam's own date.
    EXPECT_FALSE(c.exames[1].dataResultado.isValid());

    QStringList riscos;
    for (const auto& r : c.riscos)
        riscos << r.idRisco + QLatin1Char('|') + r.descAgente + QLatin1Char('|') + r.codESocial;
    // Sorted by agent description and not by letter: by letter the order would be F, Q, X.
    EXPECT_EQ(riscos,
        QStringList({ QStringLiteral("Q|BENZENO|"), QStringLiteral("X|QUEDA DE NÍVEL|09.01.001"),
            QStringLiteral("F|RUÍDO CONTÍNUO|02.01.001") }));

    // An assertion and not an expectation, because the next line indexes the first element and
    // must not run on an empty list.
    ASSERT_EQ(c.cids.size(), 1);
    EXPECT_EQ(c.cids[0].descricao, QStringLiteral("ASMA"));
    EXPECT_EQ(c.logotipoClinica, logo);
    EXPECT_EQ(c.assinaturaExaminador, QByteArray("assinatura"));
    EXPECT_TRUE(c.logotipoCliente.isEmpty());
}

// Both records belong to the same employee, so a query that filtered by employee alone would give
// the second record four risks and the first one's HEM exam.
TEST_F(ContextoImpressaoTest, SecondRecordCarriesOnlyItsOwnRows)
{
    const int a = ficha();
    riscos(a, 3);
    exame(a, "HEM", QDate(2024, 4, 1));
    const int b = ficha({ { "TIPO_EXAME", "4" } });
    risco(b, "E", QStringLiteral("POSTURA"));
    const Contexto cb = contexto(b);
    ASSERT_EQ(cb.riscos.size(), 1);
    EXPECT_EQ(cb.riscos[0].descAgente, QStringLiteral("POSTURA"));
    EXPECT_TRUE(cb.exames.isEmpty());
    // The older record is read after the newer one exists and still has exactly its three risks.
    EXPECT_EQ(contexto(a).riscos.size(), 3);
}

// The record's agents come by description in Portuguese order, an accented
// capital among its letters.
TEST_F(ContextoImpressaoTest, TheAgentsInPortugueseOrder)
{
    const int f = ficha();
    risco(f, "F", QStringLiteral("RUÍDO"));
    risco(f, "Q", QStringLiteral("ÁCIDO SULFÚRICO"));
    risco(f, "F", QStringLiteral("CALOR"));
    QStringList l;
    for (const RiscoFicha& r : contexto(f).riscos)
        l << r.descAgente;
    // A comparison by character value would place the accented A after Z and give CALOR, RUÍDO,
    // ÁCIDO SULFÚRICO; the expected order needs a collation that treats it as a letter A.
    EXPECT_EQ(l, (QStringList { "ÁCIDO SULFÚRICO", "CALOR", "RUÍDO" }));
}

TEST_F(ContextoImpressaoTest, MissingRecordIsRefused)
{
    // Caught by hand because the text of the message is checked too, which EXPECT_THROW alone does
    // not do. Reaching FAIL() means a context was returned for an id without a record.
    try {
        contexto(987654);
        FAIL() << "no error";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ficha médica não encontrada."));
    }
}

// Two switches decide: the general one applies until the per-client one is on, and from then on
// the client's own column counts. The three steps trace it: general 1 with per-client null gives
// true, per-client 1 with the client unset gives false, and the client set to 1 gives true.
TEST_F(ContextoImpressaoTest, TableNamesFollowTheClientWhenTheParameterSaysSo)
{
    const int f = ficha();
    Sql::exec(db(),
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_MOSTRAR_EXAMES_TABELA27 = 1, "
                       "MOSTRAR_EXAMES_TAB27_POR_CLI = NULL"));
    // The options are derived from a context, so each step reads a new one after its update; null
    // in the per-client switch counts as off.
    EXPECT_TRUE(opcoesExames(contexto(f)).mostrarTabela27);
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_EXAMES_TAB27_POR_CLI = 1"));
    EXPECT_FALSE(opcoesExames(contexto(f)).mostrarTabela27);
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ASO_MOSTRAR_EXAMES_TABELA27 = 1 WHERE ID_CLIENTE = :C"),
        { { "C", cliente } });
    EXPECT_TRUE(opcoesExames(contexto(f)).mostrarTabela27);
}

TEST(ValoresEditor, HandedOverUnderTheEditorsNames)
{
    // An empty map yields the defaults, and they are not all false: without its key the client is
    // taken to have a PCMSO.
    const ValoresEditor padrao = valoresEditor({});
    EXPECT_TRUE(padrao.clienteTemPCMSO);
    EXPECT_FALSE(padrao.emitirAso3Vias);
    // The keys are the editor's names and often differ from the fields they fill: rgApto goes to
    // situacao, rgMostrar to mensagemAltura, LocaData_naomostrar to localDataNaoMostrar. A missing
    // key leaves the default, so the spelling here matters.
    const ValoresEditor e = valoresEditor({ { QStringLiteral("pTipoExameFicha"), QStringLiteral("PERIÓDICO") },
        { QStringLiteral("rgApto"), QStringLiteral("I") }, { QStringLiteral("rgMostrar"), 3 },
        { QStringLiteral("Numero_Aso"), 77 }, { QStringLiteral("EmitirAso3Vias"), true },
        { QStringLiteral("ClienteTemPCMSO"), false }, { QStringLiteral("LocaData_naomostrar"), true },
        { QStringLiteral("Mensagens"), QStringList { QStringLiteral(" - A") } },
        { QStringLiteral("DadosQRCode"), QStringLiteral("QR") } });
    EXPECT_EQ(e.tipoExameFicha, QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(e.situacao, QStringLiteral("I"));
    EXPECT_EQ(e.mensagemAltura, 3);
    EXPECT_EQ(e.numeroAso, 77);
    EXPECT_TRUE(e.emitirAso3Vias);
    EXPECT_FALSE(e.clienteTemPCMSO);
    EXPECT_TRUE(e.localDataNaoMostrar);
    // This key is not in the map, so a partly filled map keeps the defaults for the rest.
    EXPECT_FALSE(e.dataExameNaoMostrar);
    EXPECT_EQ(e.mensagens, QStringList { QStringLiteral(" - A") });
    EXPECT_EQ(e.dadosQRCode, QStringLiteral("QR"));
}

// The coordinator is looked up in steps: the record's own, then the client's, then the
// parameters'. The partner firm's coordinator is kept apart in coordenadorParceira.
TEST_F(ContextoImpressaoTest, TheWalkInRowAndTheCoordinatorWithoutARecordOfItsOwn)
{
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES "
                       "(8801, 'PADARIA DO BAIRRO', '98765432100')"));
    // A record without the PCMSO's coordinator: the parameters' one.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = :M WHERE ID_PARAMETRO = 9001"),
        { { "M", examinador } });
    // The null overrides the coordinator that ficha() otherwise puts on the record, which is what
    // lets the later sources be reached.
    const int f = ficha({ { "ID_CLIENTE_AVULSO", 8801 }, { "ID_MEDICO_COORDENADOR_PCMSO", QVariant() } });
    Contexto c = contexto(f);
    EXPECT_EQ(texto(c.clienteAvulso, QStringLiteral("RAZAO_SOCIAL")), QStringLiteral("PADARIA DO BAIRRO"));
    EXPECT_EQ(c.idUsuario, zktest::impressao::kUsuario);
    EXPECT_EQ(texto(c.coordenador, QStringLiteral("NOME")), QStringLiteral("DR. PAULO EXAMINADOR"));
    // The client names its own coordinator.
    Sql::exec(db(),
        QStringLiteral(
            "UPDATE CLIENTE SET TIPO_MEDICO_COORDENADOR = 'E', ID_MEDICO_COORDENADOR = :M WHERE ID_CLIENTE = :C"),
        { { "M", coordenador }, { "C", cliente } });
    // The parameters still name the examiner, so this answer shows that the client's choice goes
    // before theirs.
    EXPECT_EQ(texto(contexto(f).coordenador, QStringLiteral("NOME")), QStringLiteral("DRA. ANA COORDENADORA"));
    // The record's own coordinator comes first; no walk-in row without one.
    const int g = ficha({ { "ID_MEDICO_COORDENADOR_PCMSO", examinador } });
    // The client still names the other doctor and was just seen to win over the parameters, so the
    // examiner's name here comes from the record.
    c = contexto(g);
    EXPECT_EQ(texto(c.coordenador, QStringLiteral("NOME")), QStringLiteral("DR. PAULO EXAMINADOR"));
    EXPECT_TRUE(c.clienteAvulso.isEmpty());
    EXPECT_TRUE(c.parceira.isEmpty());
    // The partner firm and the coordinator it names.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CLIENTE_PARCEIRA (ID_CLIENTE, RAZAO_SOCIAL, MEDICO_COORDENADOR) VALUES "
                       "(8803, 'PARCEIRA SAÚDE', :M)"),
        { { "M", coordenador } });
    c = contexto(ficha({ { "ID_CLIENTE_PARCERIA", 8803 } }));
    EXPECT_EQ(texto(c.parceira, QStringLiteral("RAZAO_SOCIAL")), QStringLiteral("PARCEIRA SAÚDE"));
    // The partner's doctor is found through MEDICO_COORDENADOR of the partner row, without
    // replacing the record's coordinator.
    EXPECT_EQ(texto(c.coordenadorParceira, QStringLiteral("NOME")), QStringLiteral("DRA. ANA COORDENADORA"));
}

TEST(ValoresEditor, TheFitnessAndCoordinatorItemsOfTheEditor)
{
    const ValoresEditor e = valoresEditor({ { QStringLiteral("edteMailContato"), QStringLiteral("rh@alfa.com.br") },
        { QStringLiteral("cgPNE"), true }, { QStringLiteral("MensagemEquilibrio"), QStringLiteral(" - EQ") },
        { QStringLiteral("MensagemMaquinasMoveis"), QStringLiteral(" - MQ") },
        { QStringLiteral("MensagemAptoTrabIndAlim"), QStringLiteral(" - AL") },
        { QStringLiteral("PCMSO_VENCIDO"), true }, { QStringLiteral("cgMedCoordenadorAsoAvulso"), true },
        { QStringLiteral("cbMedCoordAvulso"), QStringLiteral("DR. X CRM:1") },
        { QStringLiteral("cgImprimirAptoASO"), true } });
    EXPECT_TRUE(e.imprimirApto);
    EXPECT_FALSE(valoresEditor({}).imprimirApto);
    EXPECT_EQ(e.emailContato, QStringLiteral("rh@alfa.com.br"));
    EXPECT_TRUE(e.pne);
    // Joined in a fixed order, so two messages swapped between fields would change the text.
    EXPECT_EQ(
        e.mensagemEquilibrio + e.mensagemMaquinasMoveis + e.mensagemAptoTrabIndAlim, QStringLiteral(" - EQ - MQ - AL"));
    EXPECT_TRUE(e.pcmsoVencido);
    EXPECT_TRUE(e.coordenadorAvulso);
    EXPECT_EQ(e.medCoordAvulso, QStringLiteral("DR. X CRM:1"));
    EXPECT_FALSE(valoresEditor({}).pcmsoVencido);
}
