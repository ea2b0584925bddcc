// The one-off clients' rules over a copy of the delivered database: the
// uniqueness by document or, without one, by name; the document checked at
// save; the coordinating physician for eSocial; the active client's
// question; the agenda entry; the delete refused while a record names the
// client; the price table; the walk-in employee search; the partner
// clients' search switch and checks.
#include "contracts/ClientesAvulsos.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace A = ClientesAvulsos;
namespace Sql = zk::data::Sql;

namespace {

// Exercises the one-off clients' rules, and at the end those of the partner clients, against the
// test database. Most tests build an entry with entrada, then either ask recusa for the refusal's
// message without storing anything or save it through novo or salva and read the tables back. An
// alteration needs more than an inclusion: the previous document and name and, for a save, the row
// as it was loaded. Refusals arrive as exceptions or returned texts, and an empty text means
// accepted.
const QString kCPF = QStringLiteral("52998224725");
// Both numbers need valid check digits, since the save refuses the others: ending this one in 2
// gives "CNPJ inválido" further down.
const QString kCNPJ = QStringLiteral("11222333000181");

class ClientesAvulsosTest : public zktest::DbTest {
protected:
    // Fills just what an inclusion needs. The previous values, the loaded row and the coordinating
    // physician stay at their defaults, and the tests that need them set them.
    static A::Entrada entrada(int id, const QString& nome, const QString& documento, int idEmpresa = 1)
    {
        A::Entrada e;
        e.campos = { { QStringLiteral("ID_CLIENTE"), id }, { QStringLiteral("RAZAO_SOCIAL"), nome },
            { QStringLiteral("CNPJ_CPF"), documento } };
        e.idEmpresa = idEmpresa;
        return e;
    }
    // Draws the id from the same sequence name each time and saves through the real rules, so an
    // invalid or repeated document throws from here.
    int novo(const QString& nome, const QString& documento, int idEmpresa = 1)
    {
        const int id = static_cast<int>(Sql::nextId(db(), QStringLiteral("CODIGO_CLIENTE_AVULSO")));
        return A::salva(db(), entrada(id, nome, documento, idEmpresa), true);
    }
    // The refusal's message, empty when the save's checks pass.
    QString recusa(const A::Entrada& e, bool incluindo)
    {
        // Calls valida alone, which leaves no client behind; the cases can therefore use made-up
        // ids such as 99 or 700.
        try {
            A::valida(db(), e, incluindo);
        } catch (const zk::ValidationError& x) {
            return x.message();
        }
        return {};
    }
    // Counts by exact name with no company filter, so an entry under the wrong company would still
    // be counted.
    int agenda(const QString& nome)
    {
        return Sql::value(
            db(), QStringLiteral("SELECT COUNT(*) FROM AGENDA WHERE NOME = :N"), { { QStringLiteral("N"), nome } })
            .toInt();
    }
    // The name is "DR " and the id, and the tests choose a physician by that name. Passing a blank
    // or wrong text for one argument makes a register incomplete in that single point.
    void medico(int id, const char* cpf, const char* ideoc, const char* nroc, const char* ufoc)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO, RESPREG_CPFRESP, RESPREG_IDEOC, "
                           "RESPREG_NROC, RESPREG_UFOC) VALUES (:ID, :N, 'M', 0, :CPF, :I, :NR, :UF)"),
            { { QStringLiteral("ID"), id }, { QStringLiteral("N"), QStringLiteral("DR %1").arg(id) },
                { QStringLiteral("CPF"), QString::fromLatin1(cpf) },
                { QStringLiteral("I"), QString::fromLatin1(ideoc) },
                { QStringLiteral("NR"), QString::fromLatin1(nroc) },
                { QStringLiteral("UF"), QString::fromLatin1(ufoc) } });
    }
};

} // namespace

TEST_F(ClientesAvulsosTest, UnicidadePorDocumentoOuPeloNomeSemDocumento)
{
    // One client by CPF, one without a document and one by CNPJ, so that every case below has
    // someone to collide with or its own row to keep.
    const int ana = novo(QStringLiteral("ANA"), kCPF);
    const int jose = novo(QStringLiteral("JOSE"), A::kSemDocumento);
    const int carlos = novo(QStringLiteral("CARLOS"), kCNPJ);
    const QString docRepetido = QStringLiteral("CNPJ/CPF já cadastrado.");
    const QString nomeRepetido = QStringLiteral("Cliente já cadastrado.");
    const QString docDeOutro
        = QStringLiteral("Você está tentando alterar este CNPJ/CPF para a de um cliente já cadastrado.");
    const QString nomeDeOutro
        = QStringLiteral("Você está tentando alterar esta razão social para a de um cliente já cadastrado.");
    // An empty esperado means the entry passes. Punctuation does not hide a duplicate:
    // "529.982.247-25" matches the stored digits. The name matters just for entries without a
    // document, so ANA may become ANA PAULA while a second JOSE without one is refused.
    const struct {
        const char* caso;
        bool incluindo;
        int id;
        QString nome, documento, docAnterior, nomeAnterior, esperado;
    } casos[] = {
        { "new, same document", true, 99, QStringLiteral("OUTRA"), kCPF, {}, {}, docRepetido },
        { "new, same document typed with punctuation", true, 99, QStringLiteral("OUTRA"),
            QStringLiteral("529.982.247-25"), {}, {}, docRepetido },
        { "new without document, same name", true, 99, QStringLiteral("JOSE"), A::kSemDocumento, {}, {}, nomeRepetido },
        { "new without document, another name", true, 99, QStringLiteral("MARIA"), A::kSemDocumento, {}, {}, {} },
        { "alteration keeping its document", false, ana, QStringLiteral("ANA PAULA"), kCPF, kCPF, QStringLiteral("ANA"),
            {} },
        { "alteration to another client's document", false, carlos, QStringLiteral("CARLOS"), kCPF, kCNPJ,
            QStringLiteral("CARLOS"), docDeOutro },
        { "alteration without document keeping its name", false, jose, QStringLiteral("JOSE"), A::kSemDocumento,
            A::kSemDocumento, QStringLiteral("JOSE"), {} },
        { "alteration without document to another client's name", false, carlos, QStringLiteral("JOSE"),
            A::kSemDocumento, kCNPJ, QStringLiteral("CARLOS"), nomeDeOutro },
    };
    for (const auto& c : casos) {
        A::Entrada e = entrada(c.id, c.nome, c.documento);
        // The previous values separate keeping from taking. ANA's CPF exists in the table, but it
        // is her own earlier one and passes; the same CPF for CARLOS, who had the CNPJ, is
        // refused.
        e.documentoAnterior = c.docAnterior;
        e.nomeAnterior = c.nomeAnterior;
        EXPECT_EQ(recusa(e, c.incluindo), c.esperado) << c.caso;
    }
}

// Leaving the document box checks it; a paste and a click on "Grava" never
// leave it, so the save checks it too.
TEST_F(ClientesAvulsosTest, DocumentoInvalidoRecusadoNaGravacao)
{
    // Eleven digits are checked as a CPF and fourteen characters as a CNPJ; seven or thirteen fit
    // neither and get the joint message. The first two cases differ from valid numbers in the last
    // digit alone. Punctuation is ignored, letters are accepted in a CNPJ, and fourteen nines
    // pass.
    const struct {
        const char* documento;
        const char* esperado;
    } casos[] = {
        { "52998224724", "CPF inválido" },
        { "11222333000182", "CNPJ inválido" },
        { "1234567", "CPF/CNPJ inválido" },
        { "1122233300018", "CPF/CNPJ inválido" },
        { "529.982.247-25", "" },
        { "12.ABC.345/01DE-35", "" },
        { "99999999999999", "" },
    };
    // Each case gets its own id and name, so a refusal can come only from the document.
    int id = 500;
    for (const auto& c : casos) {
        ++id;
        const A::Entrada e = entrada(id, QStringLiteral("CLIENTE %1").arg(id), QString::fromUtf8(c.documento));
        EXPECT_EQ(recusa(e, true), QString::fromUtf8(c.esperado)) << c.documento;
    }
    // What passes is stored as digits (and letters) only.
    const int idOk = novo(QStringLiteral("ALFA"), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT CNPJ_CPF FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :I"),
                  { { QStringLiteral("I"), idOk } })
                  .toString(),
        QStringLiteral("12ABC34501DE35"));
    // The save runs the same check as valida, and the zero count below shows that no row was
    // written.
    EXPECT_THROW(novo(QStringLiteral("BETA"), QStringLiteral("52998224724")), zk::ValidationError);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE_AVULSO WHERE RAZAO_SOCIAL = 'BETA'")).toInt(), 0);
}

TEST_F(ClientesAvulsosTest, CoordenadorCompletoParaEventosDoESocial)
{
    // Physician 1 is complete. The others each lack one thing: 2 has a CPF with a wrong check
    // digit, 3 a blank class number and 4 a blank class body. Texts made of blanks count as
    // missing.
    medico(1, "52998224725", "1", "12345", "SP");
    medico(2, "52998224724", "1", "12345", "SP");
    medico(3, "52998224725", "1", "  ", "SP");
    medico(4, "52998224725", " ", "12345", "SP");
    const QString escolha = QStringLiteral("Favor selecionar o médico coordenador do PCMSO\n"
                                           "que será responsavel pelos eventos gerados para o eSocial");
    const QString incompleto = QStringLiteral("O cadastro do médico coordenador selecionado está incompleto.\n"
                                              "Verifique a identificação do Órgão de Classe, CRM, UF-CRM e CPF.");
    // A name that matches no physician, DR 9, is treated like no choice at all. Without the event
    // flag the physician is not examined, so even the incomplete DR 2 passes.
    const struct {
        const char* medico;
        bool gera;
        QString esperado;
    } casos[] = {
        { "", true, escolha },
        { "DR 9", true, escolha },
        { "DR 2", true, incompleto },
        { "DR 3", true, incompleto },
        { "DR 4", true, incompleto },
        { "DR 1", true, {} },
        { "", false, {} },
        { "DR 2", false, {} },
    };
    for (const auto& c : casos) {
        A::Entrada e = entrada(700, QStringLiteral("PACIENTE"), A::kSemDocumento);
        e.campos.insert(QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL"), c.gera ? 1 : 0);
        e.medicoCoordenador = QString::fromLatin1(c.medico);
        EXPECT_EQ(recusa(e, true), c.esperado) << c.medico << " " << c.gera;
    }
    // The physician found by name is the one stored.
    A::Entrada e = entrada(701, QStringLiteral("PACIENTE"), A::kSemDocumento);
    // The entry carries the name, while the column stores the id: "DR 1" must end up as 1.
    e.medicoCoordenador = QStringLiteral("DR 1");
    A::salva(db(), e, true);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT MEDICO_COORDENADOR FROM CLIENTE_AVULSO WHERE ID_CLIENTE = 701"))
                  .toInt(),
        1);
}

TEST_F(ClientesAvulsosTest, PerguntaQuandoUmClienteAtivoTemOMesmoDocumento)
{
    const int ativo = zktest::makeClient(db(), { { "CNPJ_CPF", kCNPJ }, { "RAZAO_SOCIAL", "ACME" }, { "ATIVO", "S" } });
    // The inactive client holds the CPF asked about in the last check; being inactive, it must
    // raise no question.
    zktest::makeClient(db(), { { "CNPJ_CPF", kCPF }, { "RAZAO_SOCIAL", "INATIVA" }, { "ATIVO", "N" } });
    // Typed with punctuation, it must still match the digits stored for the active client.
    const QString p = A::perguntaClienteAtivo(db(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(p,
        QStringLiteral("Existe um CNPJ no CADASTRO de CLIENTES, igual a esse CLIENTE AVULSO.\n\nCódigo: %1\n"
                       "Razão Social: ACME\n\nTem certeza de que deseja cadastrar esse cliente como AVULSO ?")
            .arg(ativo));
    EXPECT_TRUE(A::perguntaClienteAtivo(db(), kCPF).isEmpty());
}

// The entry goes under the selected company, once per name.
TEST_F(ClientesAvulsosTest, AgendaUmaVezPorNomeNaEmpresaSelecionada)
{
    // Company 2 is used because entrada defaults to 1; the 2 read from AGENDA can come only from
    // the entry.
    const int id = novo(QStringLiteral("PACIENTE UM"), kCPF, 2);
    ASSERT_EQ(agenda(QStringLiteral("PACIENTE UM")), 1);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ID_EMPRESA FROM AGENDA WHERE NOME = 'PACIENTE UM'")).toInt(), 2);

    A::Entrada e = entrada(id, QStringLiteral("PACIENTE UM"), kCPF, 2);
    e.documentoAnterior = kCPF;
    e.nomeAnterior = QStringLiteral("PACIENTE UM");
    // The row is loaded after the inclusion, so it equals what is stored and the alteration is not
    // taken for a conflict.
    e.carregados = zk::data::loadRow(db(), QStringLiteral("CLIENTE_AVULSO"), { { QStringLiteral("ID_CLIENTE"), id } });
    A::salva(db(), e, false);
    EXPECT_EQ(agenda(QStringLiteral("PACIENTE UM")), 1);

    // The row loaded earlier still serves, since the alteration just made wrote the same values
    // again. Renaming adds an entry for the new name and leaves the old one in place.
    e.campos.insert(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PACIENTE DOIS"));
    A::salva(db(), e, false);
    EXPECT_EQ(agenda(QStringLiteral("PACIENTE UM")), 1);
    EXPECT_EQ(agenda(QStringLiteral("PACIENTE DOIS")), 1);
}

TEST_F(ClientesAvulsosTest, AlteracaoDeOutraMesaRecusada)
{
    const int id = novo(QStringLiteral("PACIENTE"), kCPF);
    A::Entrada e = entrada(id, QStringLiteral("PACIENTE NOVO"), kCPF);
    e.documentoAnterior = kCPF;
    e.nomeAnterior = QStringLiteral("PACIENTE");
    // The row must be loaded before the update that follows, which plays the other desk. That
    // update touches TELEFONE, a column this entry does not send, and the save is refused all the
    // same.
    e.carregados = zk::data::loadRow(db(), QStringLiteral("CLIENTE_AVULSO"), { { QStringLiteral("ID_CLIENTE"), id } });
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE_AVULSO SET TELEFONE = '5555' WHERE ID_CLIENTE = :I"),
        { { QStringLiteral("I"), id } });
    EXPECT_THROW(A::salva(db(), e, false), zk::ConflictError);
    // The refused save must leave no agenda entry for the new name either.
    EXPECT_EQ(agenda(QStringLiteral("PACIENTE NOVO")), 0);
}

TEST_F(ClientesAvulsosTest, EliminacaoRecusadaEnquantoUmaFichaONomeia)
{
    const int usado = novo(QStringLiteral("USADO"), kCPF);
    const int livre = novo(QStringLiteral("LIVRE"), kCNPJ);
    const int cli = zktest::makeClient(db());
    // The medical record refers to usado through ID_CLIENTE_AVULSO; livre has no such record and
    // can be deleted.
    zktest::makeRecord(db(), zktest::makeEmployee(db(), cli), { { "ID_CLIENTE_AVULSO", usado } });
    // Written as a try block because the message matters too: it must name the dependent table.
    // Reaching ADD_FAILURE means the delete went through.
    try {
        A::elimina(db(), usado);
        ADD_FAILURE() << "deleted a client a record names";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("Este registro não pode ser eliminado pois existem registros dependentes na tabela "
                           "FICHA_MEDICA"));
    }
    A::elimina(db(), livre);
    // One row is left, the client in use; the two inclusions above are the whole table.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE_AVULSO")).toInt(), 1);
}

TEST_F(ClientesAvulsosTest, TabelaDePrecos)
{
    // RX is created and priced before AU, so the list in which AUDIOMETRIA precedes RAIO X shows
    // the order by description and not by insertion.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, VALOR, OBS) "
                       "VALUES (1, 'RX', 'RAIO X', 'COMPLEMENT', 40, '')"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, VALOR, OBS) "
                       "VALUES (1, 'AU', 'AUDIOMETRIA', 'COMPLEMENT', 30, '')"));
    const int um = novo(QStringLiteral("UM"), kCPF);
    const int dois = novo(QStringLiteral("DOIS"), kCNPJ);
    // The amount is given in cents, so 4000 is the 40.00 read back below.
    A::incluiExame(db(), Moeda::fromCentavos(4000), um, QStringLiteral("RX"));
    A::incluiExame(db(), Moeda(), um, QStringLiteral("AU"));
    // The same exam for another client is no duplicate.
    A::incluiExame(db(), Moeda(), dois, QStringLiteral("RX"));
    // The pair of client and exam must be unique: client um already has RX, even though the price
    // given now is different.
    try {
        A::incluiExame(db(), Moeda(), um, QStringLiteral("RX"));
        ADD_FAILURE() << "the exam was priced twice";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Exame já lançado..."));
    }
    QList<A::Preco> p = A::precos(db(), um);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].descricao, QStringLiteral("AUDIOMETRIA")); // by description
    EXPECT_EQ(p[1].valor, Moeda::fromCentavos(4000));
    // fromTexto's result has to be dereferenced, as a text may not be an amount; "12.5" uses a
    // point as the decimal mark.
    p[0].valor = *Moeda::fromTexto(QStringLiteral("12.5"));
    // The whole list is handed back with one price changed, and the stored value is then read
    // directly from the table.
    A::gravaPrecos(db(), um, p);
    EXPECT_DOUBLE_EQ(Sql::value(db(),
                         QStringLiteral("SELECT VALOR FROM AVULSO_TABELA_PRECO WHERE "
                                        "ID_CLIENTE_AVULSO = :C AND ID_EXAME = 'AU'"),
                         { { QStringLiteral("C"), um } })
                         .toDouble(),
        12.5);
    A::eliminaExame(db(), um, QStringLiteral("AU"));
    // Gone already (another desk): said, not silent.
    EXPECT_THROW(A::eliminaExame(db(), um, QStringLiteral("AU")), zk::Error);
    // RX is what remains: deleting AU, and failing to delete it again, did not touch it.
    EXPECT_EQ(A::precos(db(), um).size(), 1);
}

TEST_F(ClientesAvulsosTest, BuscaDeEmpregadosAvulsosPorEmpresa)
{
    const int cli = zktest::makeClient(db());
    // Creates ANA 000 to ANA 101, two more than a hundred. The zero padding makes the alphabetical
    // order equal the numerical one, so the names beyond the limit are known.
    for (int i = 0; i < 102; ++i)
        zktest::makeEmployee(db(), cli,
            { { "NOME", QStringLiteral("ANA %1").arg(i, 3, 10, QLatin1Char('0')) }, { "NOME_CLIENTE", "ACME" } });
    zktest::makeEmployee(db(), cli, { { "NOME", "ANA DEMITIDA" }, { "NOME_CLIENTE", "ACME" }, { "DEMITIDO", "S" } });
    zktest::makeEmployee(db(), cli, { { "NOME", "BRUNO" }, { "NOME_CLIENTE", "ACME" } });
    // Same client but another company name: it adds a second company to the list and must stay out
    // of the search under ACME.
    zktest::makeEmployee(db(), cli, { { "NOME", "ANA BETA" }, { "NOME_CLIENTE", "BETA LTDA" } });

    EXPECT_EQ(
        A::empresasDosEmpregados(db(), cli), (QStringList { QStringLiteral("ACME"), QStringLiteral("BETA LTDA") }));
    EXPECT_TRUE(A::empresasDosEmpregados(db(), zktest::makeClient(db())).isEmpty());

    const auto ana = A::buscaEmpregados(db(), cli, QStringLiteral("ACME"), QStringLiteral("ANA"));
    // The result stops at the limit and keeps the first names in order. Each must begin with "ANA
    // 0", so ANA 100 and ANA 101 are left out.
    ASSERT_EQ(ana.size(), A::kLimiteBuscaEmpregados);
    EXPECT_EQ(ana.front().nome, QStringLiteral("ANA 000"));
    for (const auto& e : ana)
        EXPECT_TRUE(e.nome.startsWith(QStringLiteral("ANA 0"))) << e.nome.toStdString();
    // Lower case finds the upper-case name, and the company narrows the result to ANA BETA.
    EXPECT_EQ(A::buscaEmpregados(db(), cli, QStringLiteral("BETA LTDA"), QStringLiteral("ana")).size(), 1);
    // The text must begin the name: "NA" occurs inside ANA and finds nobody. An empty text also
    // finds nobody instead of listing everyone.
    EXPECT_TRUE(A::buscaEmpregados(db(), cli, QStringLiteral("ACME"), QStringLiteral("NA")).isEmpty());
    EXPECT_TRUE(A::buscaEmpregados(db(), cli, QStringLiteral("ACME"), QString()).isEmpty());
}

TEST(ClientesParceira, BuscaPorCodigoDocumentoOuNome)
{
    // Up to six digits search by code, item 0; seven digits or more by document, item 2. Any other
    // character, even the space in "12 3", means a name, item 1.
    const struct {
        const char* texto;
        int item;
    } casos[] = { { "12345", 0 }, { "123456", 0 }, { "1234567", 2 }, { "52998224725", 2 }, { "ACME", 1 }, { "12A", 1 },
        { "12 3", 1 } };
    for (const auto& c : casos)
        EXPECT_EQ(ClientesParceira::itemDaBusca(QString::fromLatin1(c.texto)), c.item) << c.texto;
}

TEST_F(ClientesAvulsosTest, ParceiraChecaODocumentoNaGravacaoERecusaEliminacaoUsada)
{
    // Returns the refusal's message, or an empty text when the checks pass, so each document takes
    // one line below.
    const auto valida = [&](const char* doc) -> QString {
        try {
            ClientesParceira::valida(db(),
                { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PARC") },
                    { QStringLiteral("CNPJ_CPF"), QString::fromLatin1(doc) } },
                {});
        } catch (const zk::ValidationError& e) {
            return e.message();
        }
        return {};
    };
    EXPECT_EQ(valida("52998224724"), QStringLiteral("CPF inválido"));
    EXPECT_EQ(valida(""), QStringLiteral("Favor informar o CNPJ"));
    EXPECT_EQ(valida("99999999999999"), QString());
    EXPECT_EQ(valida("11222333000181"), QString());

    // Inserted directly with the fixed id 7, which the medical record below refers to.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CLIENTE_PARCEIRA (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES "
                       "(7, 'PARC', '11222333000181')"));
    // An empty answer allows the delete. The same call is repeated after the record is created, so
    // the record alone accounts for the refusal.
    EXPECT_TRUE(ClientesParceira::verificaEliminacao(db(), 7).isEmpty());
    const int cli = zktest::makeClient(db());
    zktest::makeRecord(db(), zktest::makeEmployee(db(), cli), { { "ID_CLIENTE_PARCERIA", 7 } });
    EXPECT_EQ(ClientesParceira::verificaEliminacao(db(), 7),
        QStringLiteral("Este cliente da empresa parceira não pode ser eliminado\npois existem registros fazendo "
                       "referência a ele\nno cadastro de fichas médicas"));
}
