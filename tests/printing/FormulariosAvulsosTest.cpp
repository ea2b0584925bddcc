// The forms printed without a saved record, over a real database: the copy
// count as typed, the clinic's header of each form (the masked postcode, the
// certificate message only when switched on), the pictures only when the
// parameters show them, the fourteen topics, the employees of a client
// carried by id (two clients of one name each list their own), and the
// speech-therapy certificate's checks in order and its professional by id.
#include "printing/FormulariosAvulsos.h"
#include "printing/AtestadoFono.h"
#include "printing/SelecaoEmpregados.h"

#include "ClinicaTeste.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace Sql = zk::data::Sql;
namespace F = FormulariosAvulsos;
namespace S = SelecaoEmpregados;

namespace {

TEST(FormulariosAvulsosRegras, CopyCountIsTheWholePartOfAPositiveNumber)
{
    // Spaces around the number are ignored, and both comma and point work as the decimal mark. The
    // fraction is cut before the check for zero, so "0,5" becomes 0 and is refused. "1e9" is
    // refused as well, although many number parsers would accept it.
    const struct {
        const char* texto;
        int copias; // 0: refused
    } casos[] = { { "3", 3 }, { " 8 ", 8 }, { "1,9", 1 }, { "2.5", 2 }, { "", 0 }, { "0", 0 }, { "-2", 0 },
        { "0,5", 0 }, { "abc", 0 }, { "1e9", 0 } };
    for (const auto& c : casos) {
        const QString t = QString::fromLatin1(c.texto);
        if (c.copias > 0) {
            EXPECT_EQ(F::copias(t), c.copias) << c.texto;
            continue;
        }
        // Refused texts must all raise the same message and title, whether empty, zero, negative
        // or not a number. Nothing is returned for the caller to test.
        try {
            F::copias(t);
            ADD_FAILURE() << "aceitou " << c.texto;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Quantidade de Cópias deve ser maior que 0.")) << c.texto;
            EXPECT_EQ(e.title(), QStringLiteral("Erro"));
        }
    }
}

TEST(FormulariosAvulsosRegras, FourteenTopicsInOrder)
{
    const QStringList& t = F::topicosAnamnese();
    ASSERT_EQ(t.size(), 14);
    // The prefix is the position padded with zeros to two digits: i = 0 expects "01 - " and i = 9
    // expects "10 - ". A topic inserted or moved without renumbering fails here.
    for (int i = 0; i < t.size(); ++i)
        EXPECT_TRUE(t.at(i).startsWith(QStringLiteral("%1 - ").arg(i + 1, 2, 10, QLatin1Char('0'))))
            << t.at(i).toStdString();
    EXPECT_EQ(t.first(), QStringLiteral("01 - Queixa Ocupacional"));
    EXPECT_EQ(t.last(), QStringLiteral("14 - Conclusão"));
}

// Registers a clinic whose values need formatting, with spaces around the street and a postcode of
// bare digits, so the header tests can see the trimming and the mask. The city is whatever the
// database lists first; its name and state are kept in members, and the expected texts are built
// from them.
class FormulariosAvulsosBanco : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const auto r = Sql::rows(db(),
            QStringLiteral("SELECT FIRST 1 ID_CIDADE, NOME, ESTADO FROM CIDADES "
                           "WHERE NOME IS NOT NULL ORDER BY ID_CIDADE"));
        // front() below needs a row. A fatal failure in SetUp also makes GoogleTest skip the test
        // body, so no test runs with a half-built clinic.
        ASSERT_FALSE(r.empty());
        cidade = r.front().value(0).toInt();
        // Trimmed because the value is joined into the expected headers, where padding from the
        // column would break the exact comparison.
        nomeCidade = r.front().value(1).toString().trimmed();
        uf = r.front().value(2).toString().trimmed();
        zktest::impressao::cadastraClinica(db(),
            { { "RAZAO_SOCIAL", "CLINICA VIVA" }, { "CNPJ_CPF", "12345678000199" }, { "ENDERECO", " RUA A, 10 " },
                { "BAIRRO", "CENTRO" }, { "CEP", "01310100" }, { "CIDADE", cidade }, { "ESTADO", uf },
                { "TELEFONE", "3333-4444" } });
        // The picture test changes PARAMETROS with plain UPDATE statements, which do nothing on a
        // table without rows; this makes sure there is one for company 1 and user 1.
        Sql::exec(db(),
            QStringLiteral("UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO) VALUES "
                           "(9001, 1, 1) MATCHING (ID_PARAMETRO)"));
    }
    // Reads the clinic again at each call. Tests change the parameters by SQL and then call this,
    // so a result kept from before the change would still show the old settings.
    F::Clinica clinica() { return F::carregaClinica(db(), 1, 1); }
    int cidade = 0;
    QString nomeCidade, uf;
};

TEST_F(FormulariosAvulsosBanco, HeaderOfEachFormWithTheMaskedPostcode)
{
    // Stores a message but leaves its switch off, to tell "has a text" from "prints the text".
    // Only the switch changes further down, and the clinic is loaded again to pick it up.
    Sql::exec(db(),
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_MENSAGEM = 'TRAGA DOCUMENTO', "
                       "ASO_MENSAGEM_MOSTRAR = 0"));
    auto v = F::variaveisAsoBranco(clinica());
    EXPECT_EQ(v.value(QStringLiteral("Nome_Empresa")).toString(), QStringLiteral("CLINICA VIVA"));
    EXPECT_EQ(v.value(QStringLiteral("Endereco")).toString(), QStringLiteral("RUA A, 10-CENTRO"));
    EXPECT_EQ(v.value(QStringLiteral("CEP_Cidade_Estado")).toString(), nomeCidade + QStringLiteral("-01310-100-") + uf);
    EXPECT_EQ(v.value(QStringLiteral("Telefone")).toString(), QStringLiteral("TELEFONE: 3333-4444"));
    // A stored message prints only when switched on.
    EXPECT_EQ(v.value(QStringLiteral("MensagemAso")).toString(), QString());
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_MENSAGEM_MOSTRAR = 1"));
    v = F::variaveisAsoBranco(clinica());
    EXPECT_EQ(v.value(QStringLiteral("MensagemAso")).toString(), QStringLiteral("TRAGA DOCUMENTO"));

    // The same clinic is laid out differently by the two record forms. The graphic one packs name,
    // address, city, state and phone into Nome_Empresa, while the standard one puts only the name
    // there. The postcode line also changes order: city first on the graphic form, postcode first
    // on the standard one.
    const auto g = F::variaveisFichaBranco(clinica(), F::ModeloFicha::Grafica);
    const auto p = F::variaveisFichaBranco(clinica(), F::ModeloFicha::Padrao);
    EXPECT_EQ(g.value(QStringLiteral("Nome_Empresa")).toString(),
        QStringLiteral("CLINICA VIVA-RUA A, 10-CENTRO-") + nomeCidade + QLatin1Char('-') + uf
            + QStringLiteral("-3333-4444"));
    EXPECT_EQ(p.value(QStringLiteral("Nome_Empresa")).toString(), QStringLiteral("CLINICA VIVA"));
    EXPECT_EQ(g.value(QStringLiteral("CEP_Cidade_Estado")).toString(), nomeCidade + QStringLiteral("-01310-100-") + uf);
    EXPECT_EQ(p.value(QStringLiteral("CEP_Cidade_Estado")).toString(),
        QStringLiteral("01310-100-") + nomeCidade + QLatin1Char('-') + uf);
    EXPECT_EQ(g.value(QStringLiteral("Empresa")).toString(), QStringLiteral("CLINICA VIVA"));
    // The key must be absent, not merely empty: only the graphic form supplies it.
    EXPECT_FALSE(p.contains(QStringLiteral("Empresa")));

    // The name passed in replaces the clinic's own on the referral; address and phone still come
    // from the clinic.
    const auto e = F::variaveisEncaminhamento(clinica(), QStringLiteral("LICENCIADA LTDA"));
    EXPECT_EQ(e.value(QStringLiteral("Nome_Empresa")).toString(), QStringLiteral("LICENCIADA LTDA"));
    EXPECT_EQ(e.value(QStringLiteral("Endereco")).toString(),
        QStringLiteral("RUA A, 10-CENTROCEP:01310-100-") + nomeCidade + QLatin1Char('-') + uf);
    EXPECT_EQ(e.value(QStringLiteral("Telefone")).toString(), QStringLiteral("Fone(s): 3333-4444"));
}

TEST_F(FormulariosAvulsosBanco, PicturesOnlyWhereTheParametersShowThem)
{
    // Two different contents, so a logo returned in place of the watermark would be noticed.
    const QByteArray logo("LOGO"), marca("MARCA");
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET LOGOTIPO_EMPRESA = :L, MARCA_DAGUA = :M"),
        { { "L", logo }, { "M", marca } });
    const char* chaves[] = { "MOSTRAR_LOGOTIPO_NO_ASO", "MOSTRAR_MARCA_DAGUA_ASO", "MOSTRAR_LOGOTIPO_FICHA_MEDICA",
        "MOSTRAR_MARCA_DAGUA_FICHA_ME", "MOSTRAR_LOGOTIPO_CLIENTE_PCMSO" };
    // Switches on one column and sets the other four to 0, so nothing is left over from the
    // previous case. A column name cannot be a bound parameter, which is why it is put into the
    // text while the value is bound.
    const auto liga = [&](const char* coluna) {
        for (const char* k : chaves)
            Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS SET %1 = :V").arg(QString::fromLatin1(k)),
                { { "V", qstrcmp(k, coluna) == 0 ? 1 : 0 } });
    };
    // Besides the switch that works for each form, the table has switches that must have no
    // effect: the medical record's logo switch on the blank ASO, the record's watermark switch on
    // the standard form, and the ASO's logo switch on the speech-therapy certificate.
    const struct {
        const char* ligada;
        F::Formulario formulario;
        bool logotipo, marcaDagua;
    } casos[] = {
        { "MOSTRAR_LOGOTIPO_NO_ASO", F::Formulario::AsoBranco, true, false },
        { "MOSTRAR_MARCA_DAGUA_ASO", F::Formulario::AsoBranco, false, true },
        { "MOSTRAR_LOGOTIPO_FICHA_MEDICA", F::Formulario::AsoBranco, false, false },
        { "MOSTRAR_LOGOTIPO_FICHA_MEDICA", F::Formulario::FichaGrafica, true, false },
        { "MOSTRAR_MARCA_DAGUA_FICHA_ME", F::Formulario::FichaGrafica, false, true },
        { "MOSTRAR_LOGOTIPO_FICHA_MEDICA", F::Formulario::FichaPadrao, true, false },
        { "MOSTRAR_MARCA_DAGUA_FICHA_ME", F::Formulario::FichaPadrao, false, false },
        { "MOSTRAR_LOGOTIPO_CLIENTE_PCMSO", F::Formulario::AtestadoFono, true, false },
        { "MOSTRAR_LOGOTIPO_NO_ASO", F::Formulario::AtestadoFono, false, false },
    };
    for (const auto& c : casos) {
        liga(c.ligada);
        const F::Imagens i = F::imagens(clinica(), c.formulario);
        // Both pictures are stored throughout, so an empty result can only come from the switches,
        // not from missing data.
        EXPECT_EQ(i.logotipo, c.logotipo ? logo : QByteArray()) << c.ligada;
        EXPECT_EQ(i.marcaDagua, c.marcaDagua ? marca : QByteArray()) << c.ligada;
    }
}

TEST_F(FormulariosAvulsosBanco, EmployeesOfTheClientByIdEvenWhenTwoClientsShareTheName)
{
    // Equal names with different ids: a lookup by name would mix BRUNO into the first client's
    // list or lose him from his own.
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "MESMO NOME" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "MESMO NOME" } });
    const int f = zktest::makeFunction(db(), a, { { "DESCRICAO", "SOLDADOR" } });
    const int s = zktest::makeSector(db(), a, { { "DESCRICAO", "OFICINA" } });
    zktest::makeEmployee(db(), a, { { "NOME", "ZULMIRA" }, { "CODIGO_FUNCAO", f }, { "CODIGO_SETOR", s } });
    zktest::makeEmployee(db(), a, { { "NOME", "ALDO" }, { "SEXO", "M" } });
    // The dismissed employee must be left out, which is why two are expected although three were
    // created. ZULMIRA was created before ALDO, so the order below comes from sorting by name.
    zktest::makeEmployee(db(), a, { { "NOME", "DEMITIDO" }, { "DEMITIDO", "S" } });
    zktest::makeEmployee(db(), b, { { "NOME", "BRUNO" } });

    const auto la = S::empregados(db(), a);
    ASSERT_EQ(la.size(), 2);
    EXPECT_EQ(la.at(0).nome, QStringLiteral("ALDO"));
    EXPECT_EQ(la.at(1).nome, QStringLiteral("ZULMIRA"));
    EXPECT_EQ(la.at(1).nomeFuncao, QStringLiteral("SOLDADOR"));
    EXPECT_EQ(la.at(1).nomeSetor, QStringLiteral("OFICINA"));
    EXPECT_EQ(la.at(1).nomeCli, QStringLiteral("MESMO NOME"));
    EXPECT_EQ(la.at(1).idCliente, a);
    EXPECT_TRUE(la.at(0).selecionado);
    const auto lb = S::empregados(db(), b);
    ASSERT_EQ(lb.size(), 1);
    EXPECT_EQ(lb.at(0).nome, QStringLiteral("BRUNO"));
    EXPECT_EQ(lb.at(0).idCliente, b);

    // Both clients are offered, each under its own id.
    int vistos = 0;
    // Collects what was seen as bits: 1 for the first client, 2 for the second, 4 for any other of
    // that name. Only 1 | 2 = 3 passes; a missing client leaves 1 or 2, and an unexpected one
    // gives 4 or more.
    for (const S::Opcao& o : S::clientesAtivos(db()))
        if (o.nome == QStringLiteral("MESMO NOME"))
            vistos |= o.id == a ? 1 : o.id == b ? 2 : 4;
    EXPECT_EQ(vistos, 3);
}

TEST_F(FormulariosAvulsosBanco, ThePlaceholderClientPrintsEachPersonsOwnCompany)
{
    // The client is recognised as the placeholder by its name matching this parameter. The
    // employee's own NOME_CLIENTE is then shown in place of "PARTICULAR".
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = 'PARTICULAR'"));
    const int p = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "PARTICULAR" } });
    zktest::makeEmployee(db(), p, { { "NOME", "AVULSO" }, { "NOME_CLIENTE", "PADARIA SOL" } });
    const auto l = S::empregados(db(), p);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.at(0).nomeCli, QStringLiteral("PADARIA SOL"));
}

TEST_F(FormulariosAvulsosBanco, SpeechTherapyChecksInOrderAndTheTherapistById)
{
    S::Empregado ze, ana;
    ze.nome = QStringLiteral("ZE");
    ana.nome = QStringLiteral("ANA");
    AtestadoFono::Pedido ok;
    // Given as ZE, ANA and expected back with ANA first: validation also sorts the chosen
    // employees by name. Both count as ticked without being set, since that is the default.
    ok.carregados = { ze, ana };
    ok.validade = 12;
    ok.idFonoaudiologo = 5;
    const auto escolhidos = AtestadoFono::valida(ok);
    ASSERT_EQ(escolhidos.size(), 2);
    EXPECT_EQ(escolhidos.at(0).nome, QStringLiteral("ANA"));

    // Each case also breaks the checks that follow its own, so the message reveals the order:
    // empty list, validity, selection, therapist. With validity 0, nobody ticked and no therapist,
    // the validity must be reported.
    const struct {
        const char* mensagem;
        std::function<void(AtestadoFono::Pedido&)> muda;
    } casos[] = {
        { "Arquivo vazio. Impressão impossível",
            [](AtestadoFono::Pedido& p) { p.carregados.clear(), p.validade = 0, p.idFonoaudiologo = 0; } },
        { "Favor informar a validade do atestado.",
            [](AtestadoFono::Pedido& p) {
                p.validade = 0;
                p.idFonoaudiologo = 0;
                for (auto& e : p.carregados)
                    e.selecionado = false;
            } },
        { "Você deve checar pelo menos um empregado",
            [](AtestadoFono::Pedido& p) {
                p.idFonoaudiologo = 0;
                for (auto& e : p.carregados)
                    e.selecionado = false;
            } },
        { "Profissional fonoaudiólogo inexistente", [](AtestadoFono::Pedido& p) { p.idFonoaudiologo = 0; } },
    };
    for (const auto& c : casos) {
        AtestadoFono::Pedido p = ok;
        c.muda(p);
        try {
            AtestadoFono::valida(p);
            ADD_FAILURE() << c.mensagem;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }

    // Two therapists of one name: the council number is the chosen one's.
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM) VALUES (901, 'LIA FONO', 'F', '111')"));
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM) VALUES (902, 'LIA FONO', 'F', '222')"));
    // This row and the next must not be offered: one is of type 'F' but inactive, the other active
    // but of type 'M'. That leaves 901 and 902.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM, INATIVO) VALUES (903, 'ANA FONO', 'F', '3', 1)"));
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM) VALUES (904, 'DR CLINICO', 'M', '4')"));
    const auto fonos = S::profissionais(db(), QStringLiteral("F"));
    ASSERT_EQ(fonos.size(), 2);
    EXPECT_EQ(fonos.at(0).id, 901);
    EXPECT_EQ(fonos.at(1).id, 902);
    // Asks for the second of the two namesakes. A search by name could return 901 and print 111;
    // the id leads to 222.
    const auto v = AtestadoFono::variaveis(db(), clinica(), 902, QDate(2026, 3, 5), 12);
    EXPECT_EQ(v.value(QStringLiteral("CRFA")).toString(), QStringLiteral("CRFa 222"));
    EXPECT_EQ(v.value(QStringLiteral("Medico_Coordenador")).toString(), QStringLiteral("LIA FONO"));
    EXPECT_EQ(v.value(QStringLiteral("Validade")).toInt(), 12);
    // The date is written out in Portuguese, with the day unpadded and the month in lower case,
    // whatever the language of the machine running the test.
    EXPECT_EQ(v.value(QStringLiteral("DataExtenso")).toString(), QStringLiteral("5 de março de 2026"));
    // On this certificate a line break separates the name from the address, and the phone is left
    // out.
    EXPECT_EQ(v.value(QStringLiteral("Nome_Empresa")).toString(),
        QStringLiteral("CLINICA VIVA\nRUA A, 10-CENTRO-") + nomeCidade + QLatin1Char('-') + uf);
}

} // namespace
