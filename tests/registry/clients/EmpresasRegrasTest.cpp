// Client-company rules against a copy of the delivered database: the save's
// check order (first failing check wins), what the save writes (risk grade,
// derived columns, agenda), the eSocial group spread over a CNPJ root
// (alphanumeric too), each delete refusal, the physician links, the
// company-data lookup against a server on 127.0.0.1, the postcode answer and
// the listing of clients by group.
#include "EmpresasFixture.h"

#include "platform/data/Transaction.h"
#include "platform/net/CepService.h"
#include "platform/net/ServidorHttpTeste.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/ClienteCNPJ.h"
#include "registry/clients/ClienteVinculos.h"
#include "registry/clients/ParceirasRegras.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/TempoDeEspera.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

using zktest::cnpj;

namespace {

// GoogleTest builds a new fixture object and runs SetUp again for each test, so a test starts from
// the seeded rows (activity 9799901 with risk 2 and group C-1, city 990001, physicians 990001 and
// 990002) and not from what another test changed on its fixture.
class Regras : public zktest::EmpresasTest {};

// Runs the checks alone, without saving, and turns the outcome into one string, so that a table
// can hold refusals and passes in the same column. "<válido>" stands for no exception. Only
// ValidationError is caught: a database error leaves the function and fails the test instead of
// passing for a refusal.
QString mensagemDe(zk::data::Connection& c, const ClienteRegras::Entrada& e, const ClienteRegras::Contexto& ctx)
{
    try {
        ClienteRegras::valida(c, e, ctx);
        return QStringLiteral("<válido>");
    } catch (const zk::ValidationError& x) {
        return x.message();
    }
}

TEST_F(Regras, SaveChecksInOrderFirstFailureWins)
{
    // The helper tries the check digits 00 to 99 and returns the first number accepted, here
    // 11222333000181.
    const QString bom = cnpj(QStringLiteral("112223330001"));
    QString ruim = bom;
    // Index 13 is the last of the 14 characters. Swapping it for '1' when it is '0', and for '0'
    // otherwise, guarantees a different digit: 11222333000181 becomes 11222333000180, which has
    // the right length and fails only on its check digit.
    ruim[13] = QLatin1Char(ruim[13] == QLatin1Char('0') ? '1' : '0');
    // The two cases of a repeated name need a stored client that already holds it. It has another
    // CNPJ, so the name is the only thing they share.
    salvaNovo(QStringLiteral("JA EXISTE LTDA"), cnpj(QStringLiteral("445556660001")));
    ClienteRegras::Contexto ctx;
    ctx.incluindo = true;
    ctx.clienteAtualOperador = 0;

    // A case is one change to an entry that would otherwise pass, plus the message expected from
    // it. `muda` also receives the context, because whether the client is being included or
    // altered decides which of the two repeated-name messages comes out.
    struct Caso {
        const char* nome;
        std::function<void(ClienteRegras::Entrada&, ClienteRegras::Contexto&)> muda;
        QString mensagem;
    };
    // The order is proved by the cases that break two things at once: a bad CNPJ with risk 0 must
    // report the CNPJ, and an empty CNAE with risk 0 must report the CNAE. Activity 9899901 is in
    // the catalogue, but SetUp removed sector 98 and did not put it back, so that case gets past
    // the catalogue check and stops at the sector.
    const QList<Caso> casos = {
        {"vazio", [](auto& e, auto&) { e.campos[QStringLiteral("CNPJ_CPF")] = QString(); },
         QStringLiteral("Tipo de pessoa \"NÃO DEFINIDA\". Favor entrar com um CPF/CNPJ válido.")},
        {"12 dígitos", [](auto& e, auto&) { e.campos[QStringLiteral("CNPJ_CPF")] = QStringLiteral("112223330001"); },
         QStringLiteral("CNPJ/CPF Inválido")},
        // The number is checked before everything else, even a missing risk grade.
        {"CNPJ inválido antes do risco", [&](auto& e, auto&) { e.campos[QStringLiteral("CNPJ_CPF")] = ruim; e.risco = 0; },
         QStringLiteral("CNPJ Inválido")},
        {"CPF inválido", [](auto& e, auto&) { e.campos[QStringLiteral("CNPJ_CPF")] = QStringLiteral("52998224724"); },
         QStringLiteral("CPF Inválido")},
        {"CNAE vazio antes do risco", [](auto& e, auto&) { e.cnae.clear(); e.risco = 0; }, QStringLiteral("CNAE inexistente.")},
        {"risco", [](auto& e, auto&) { e.risco = 0; }, QStringLiteral("Grau de Risco inexistente.")},
        {"CNAE fora do catálogo", [](auto& e, auto&) { e.cnae = QStringLiteral("0000000"); }, QStringLiteral("CNAE não cadastrado")},
        {"sem setor econômico", [](auto& e, auto&) { e.cnae = QStringLiteral("9899901"); },
         QStringLiteral("O CNAE em referência não possui Setor Econômico cadastrado")},
        {"razão vazia", [](auto& e, auto&) { e.campos[QStringLiteral("RAZAO_SOCIAL")] = QStringLiteral("   "); },
         QStringLiteral("Favor informar a Razão Social")},
        {"tipo de cliente", [](auto& e, auto&) { e.campos.remove(QStringLiteral("COORDENACAO_TIPO")); },
         QStringLiteral("Favor informar o Tipo de Cliente")},
        {"razão repetida", [](auto& e, auto&) { e.campos[QStringLiteral("RAZAO_SOCIAL")] = QStringLiteral("JA EXISTE LTDA"); },
         QStringLiteral("Razão Social já cadastrada.")},
        {"razão repetida ao alterar", [](auto& e, auto& c) { e.campos[QStringLiteral("RAZAO_SOCIAL")] = QStringLiteral("ja existe ltda"); c.incluindo = false; },
         QStringLiteral("Você está tentando alterar esta Razão Social para a de um cliente já cadastrado.")},
        {"CAEPF", [](auto& e, auto&) { e.campos[QStringLiteral("CAEPF")] = QStringLiteral("12345678901234"); },
         QStringLiteral("CAEPF inválido")},
        {"CPF válido", [](auto& e, auto&) { e.campos[QStringLiteral("CNPJ_CPF")] = QStringLiteral("529.982.247-25"); },
         QStringLiteral("<válido>")},
        {"CNPJ alfanumérico", [](auto& e, auto&) { e.campos[QStringLiteral("CNPJ_CPF")] = QStringLiteral("12.ABC.345/01DE-35"); },
         QStringLiteral("<válido>")},
    };
    // Precondition of the CAEPF case: if this sample number were accepted, the case below would
    // fail for a reason that has nothing to do with the save's checks.
    ASSERT_FALSE(Geral::TestaCAEPF(QStringLiteral("12345678901234")));
    for (const Caso& c : casos) {
        // Entry and context are built again on each pass, so a change made by one case, such as
        // `incluindo = false`, does not reach the next one.
        ClienteRegras::Entrada e = entrada(QStringLiteral("NOVO CLIENTE"), bom);
        ClienteRegras::Contexto x = ctx;
        c.muda(e, x);
        EXPECT_EQ(mensagemDe(dm->dbTolvane(), e, x), c.mensagem) << c.nome;
    }
}

// Two clients may already hold one name (older databases, or two desks
// that included it at once before the save locked the name): each can still
// be saved; only a rename to a name another client holds is refused.
TEST_F(Regras, OnlyARenameToANameInUseIsRefused)
{
    // One number serves all the entries below. The third case carries it too, for a client stored
    // with a different one, but that save is refused, so the number is not written there.
    const QString numero = cnpj(QStringLiteral("556667770001"));
    const int dupla = salvaNovo(QStringLiteral("DUPLA LTDA"), numero);
    // The second holder of the name is made with makeClient because salvaNovo includes through the
    // save, which refuses a new client whose name is already taken.
    zktest::makeClient(dm->dbTolvane(), { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("DUPLA LTDA") } });
    const int outra = salvaNovo(QStringLiteral("OUTRA LTDA"), cnpj(QStringLiteral("667778880001")));
    const struct {
        const char* nome;
        int cliente;
        const char* razao;
        const char* recusa; // empty: saved
    } casos[] = {
        { "sem mudar a razão", dupla, "DUPLA LTDA", "" },
        { "a mesma razão noutra caixa", dupla, "Dupla Ltda", "" },
        { "renomeada para a de outro", outra, "DUPLA LTDA",
            "Você está tentando alterar esta Razão Social para a de um cliente já cadastrado." },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        ClienteRegras::Entrada e = entrada(QString::fromUtf8(k.razao), numero);
        e.campos[QStringLiteral("ID_CLIENTE")] = k.cliente;
        // The loaded row tells the save which name the client had before, and so whether this is a
        // rename. An alteration that does not bring it is refused altogether, as the end of
        // TheStaleDeskIsRefusedForClientsPartnersAndContracts shows.
        e.carregados = linhaCliente(dm->dbTolvane(), k.cliente);
        ClienteRegras::Contexto ctx;
        // Stays empty when the save goes through, which is what an empty `recusa` in the table is
        // compared with.
        QString recusa;
        try {
            ClienteRegras::salva(dm->dbTolvane(), e, ctx);
        } catch (const zk::ValidationError& x) {
            recusa = x.message();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(k.recusa));
        // `*k.recusa` reads the first character of the expected message, so it is false for "". A
        // refused rename must leave "OUTRA LTDA" stored, while an accepted save stores the name
        // exactly as typed, so "Dupla Ltda" replaces "DUPLA LTDA".
        EXPECT_EQ(val(QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :I"),
                      { { QStringLiteral("I"), k.cliente } })
                      .toString(),
            *k.recusa ? QStringLiteral("OUTRA LTDA") : QString::fromUtf8(k.razao));
    }
}

TEST_F(Regras, DeactivatingTheOperatorsClientIsRefusedAndPutBack)
{
    const int id = salvaNovo(QStringLiteral("ATUAL"), cnpj(QStringLiteral("112223330001")));
    ClienteRegras::Entrada e = entrada(QStringLiteral("ATUAL"), cnpj(QStringLiteral("112223330001")));
    e.campos[QStringLiteral("ID_CLIENTE")] = id;
    // The only change against the stored client, which salvaNovo saved with ATIVO 'S'.
    e.campos[QStringLiteral("ATIVO")] = QStringLiteral("N");
    ClienteRegras::Contexto ctx;
    // The rule depends on this id: the refusal is for the client the operator is working with at
    // the moment, so it has to equal the client being saved.
    ctx.clienteAtualOperador = id;
    try {
        ClienteRegras::salva(dm->dbTolvane(), e, ctx);
        // Reached only when the save did not throw. FAIL records a failure and returns from the
        // test; it throws nothing, so the handler below does not see it.
        FAIL();
    } catch (const zk::ValidationError& x) {
        EXPECT_TRUE(x.message().startsWith(QStringLiteral("Este é o cliente padrão usado no momento.")));
        // Besides its message, the exception carries the values to put back in the entry by column
        // name. Here ATIVO goes back to 'S', so that the caller can restore the field the operator
        // changed.
        EXPECT_EQ(x.corrections().value(QStringLiteral("ATIVO")).toString(), QStringLiteral("S"));
    }
    EXPECT_EQ(val(QStringLiteral("SELECT ATIVO FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}}).toString(),
              QStringLiteral("S"));
}

TEST_F(Regras, SaveWritesRowRiskGradeDerivedColumnsAndAgendaOnce)
{
    const QString numero = cnpj(QStringLiteral("112223330001"));
    // The input is untidy on purpose: blanks around the name, and inscription kind 2 beside a
    // 14-character CNPJ. The reads below show that the save trims the name and sets the kind from
    // the number, not from the value handed in.
    const int id = salvaNovo(QStringLiteral("  EMPRESA NOVA  "), numero, {{QStringLiteral("TPINSC"), 2}});
    const auto linha = zk::data::Sql::rows(dm->dbTolvane(),
                                           QStringLiteral("SELECT RAZAO_SOCIAL, CNAE, CNAE_SETOR_ECONOMICO, TPINSC, "
                                                          "CNPJ_CPF_FORMATADO, ORGAO_PUBLICO FROM CLIENTE WHERE ID_CLIENTE = :I"),
                                           {{QStringLiteral("I"), id}});
    // An ASSERT and not an EXPECT, because the lines below index linha[0] and must not run on an
    // empty result.
    ASSERT_EQ(linha.size(), 1u);
    EXPECT_EQ(linha[0].value(0).toString(), QStringLiteral("EMPRESA NOVA"));
    // The entry carries the code as "97.99-9-01", and the column holds the seven digits alone.
    EXPECT_EQ(linha[0].value(1).toString(), QStringLiteral("9799901"));
    // The sector is taken from the first two digits of the activity: 9799901 gives 97, the sector
    // SetUp inserted.
    EXPECT_EQ(linha[0].value(2).toString(), QStringLiteral("97"));
    EXPECT_EQ(linha[0].value(3).toInt(), 1); // follows the 14 characters
    EXPECT_EQ(linha[0].value(4).toString(), Geral::FormataCPFCNPJ(numero));
    // The entry does not carry this column, yet a newly included client ends up with 'N'.
    EXPECT_EQ(linha[0].value(5).toString(), QStringLiteral("N"));
    // The risk grade belongs to the activity, for every client of it.
    EXPECT_EQ(val(QStringLiteral("SELECT RISCO FROM CNAE WHERE CODIGO = '9799901'")).toInt(), 3);
    // The save itself made this entry. The direct call that follows finds it, returns false and
    // adds no second one, so posting a client to the agenda again leaves the count at 1.
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM AGENDA WHERE NOME = 'EMPRESA NOVA'")).toInt(), 1);
    EXPECT_FALSE(ClienteRegras::lancaAgenda(dm->dbTolvane(), id));
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM AGENDA WHERE NOME = 'EMPRESA NOVA'")).toInt(), 1);

    // An alteration keeps its own name and does not add to the agenda.
    ClienteRegras::Entrada e = entrada(QStringLiteral("EMPRESA NOVA"), numero);
    // The entry was built with a fresh id from the sequence. Putting the stored id in its place is
    // what aims the save at the existing row.
    e.campos[QStringLiteral("ID_CLIENTE")] = id;
    e.campos[QStringLiteral("FANTASIA")] = QStringLiteral("NOVA");
    // The activity's grade goes from 2 (SetUp) to 3 (the inclusion) to 4 here, which shows that an
    // alteration writes it as well as an inclusion.
    e.risco = 4;
    e.carregados
        = zk::data::loadRow(dm->dbTolvane(), QStringLiteral("CLIENTE"), { { QStringLiteral("ID_CLIENTE"), id } });
    // An empty context means an alteration: `incluindo` is not set and no operator's client is
    // given.
    ClienteRegras::salva(dm->dbTolvane(), e, {});
    EXPECT_EQ(val(QStringLiteral("SELECT FANTASIA FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}}).toString(),
              QStringLiteral("NOVA"));
    EXPECT_EQ(val(QStringLiteral("SELECT RISCO FROM CNAE WHERE CODIGO = '9799901'")).toInt(), 4);
}

// The agenda entry and the programme dates are part of the save: when the
// database refuses them, nothing of the save stays, so a screen that reports
// the failure never leaves a stored row behind it.
TEST_F(Regras, ASaveWhoseFollowUpIsRefusedIsUndoneWhole)
{
    // The exception has to exist before the triggers that raise it, since Firebird resolves the
    // name when it creates a trigger. One exception serves all the cases.
    ex(QStringLiteral("CREATE EXCEPTION E_RECUSA 'gravacao recusada pelo banco'"));
    const QString numero = cnpj(QStringLiteral("600000000001"));
    // Start month and day of the programme. The client is first saved with month 3, so that month
    // 4 in the second case counts as a change.
    const QVariantMap programa { { QStringLiteral("MES_PPRA"), 3 }, { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 15 } };
    const int alterado = salvaNovo(QStringLiteral("JA GRAVADA"), numero, programa);
    // The second case makes an UPDATE of PCMSO fail, and a row trigger fires only when there is a
    // row to update. Without this programme the save would find nothing to change and go through.
    ex(QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (990001, :C, 2024)"),
        { { QStringLiteral("C"), alterado } });
    // `gatilho` is the table, the moment and the event, put as they stand into CREATE TRIGGER.
    // `gravados` counts what the save would have left behind had its first write stayed, so 0 is
    // the right answer for each case.
    struct Caso {
        const char* nome;
        const char* gatilho;
        std::function<void()> salva;
        const char* gravados;
    };
    const Caso casos[] = {
        { "cliente novo e sua agenda", "AGENDA BEFORE INSERT",
            [&] { salvaNovo(QStringLiteral("EMPRESA NOVA"), cnpj(QStringLiteral("610000000001"))); },
            "SELECT COUNT(*) FROM CLIENTE WHERE RAZAO_SOCIAL = 'EMPRESA NOVA'" },
        { "cliente alterado e os períodos do programa", "PCMSO BEFORE UPDATE",
            [&] {
                ClienteRegras::Entrada e = entrada(QStringLiteral("JA GRAVADA"), numero);
                e.campos.insert(programa);
                e.campos[QStringLiteral("MES_PPRA")] = 4; // a new start month recomputes the periods
                e.campos[QStringLiteral("ID_CLIENTE")] = alterado;
                // The mark the count looks for: no client has this trade name before the save, so
                // finding one would mean that the client row outlived the refused programme
                // update.
                e.campos[QStringLiteral("FANTASIA")] = QStringLiteral("NOVA");
                e.carregados = linhaCliente(dm->dbTolvane(), alterado);
                ClienteRegras::salva(dm->dbTolvane(), e, {});
            },
            "SELECT COUNT(*) FROM CLIENTE WHERE FANTASIA = 'NOVA'" },
        { "parceira nova e sua agenda", "AGENDA BEFORE INSERT",
            [&] {
                ParceirasRegras::Parceira p;
                // 52998224725 is a valid CPF, so the partner passes the checks and the save gets
                // as far as the agenda, where the trigger stops it.
                p.campos = { { QStringLiteral("ID_SUBCONTRATADA"), 990001 },
                    { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PARCEIRA NOVA") },
                    { QStringLiteral("CNPJ_CPF"), QStringLiteral("52998224725") } };
                p.cnae = QStringLiteral("9799901");
                p.risco = 2;
                ParceirasRegras::salvaParceira(dm->dbTolvane(), p, true);
            },
            "SELECT COUNT(*) FROM SUBCONTRATADA WHERE ID_SUBCONTRATADA = 990001" },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // For the first case this gives CREATE TRIGGER ZK_RECUSA FOR AGENDA BEFORE INSERT AS BEGIN
        // EXCEPTION E_RECUSA; END. It is created only now because the client saved above needed
        // the agenda to accept its entry.
        ex(QStringLiteral("CREATE TRIGGER ZK_RECUSA FOR %1 AS BEGIN EXCEPTION E_RECUSA; END")
                .arg(QString::fromLatin1(caso.gatilho)));
        // The type matters: DbError shows that the database stopped the save halfway, whereas a
        // ValidationError would mean it never began to write. EXPECT lets the loop go on after a
        // failure, so the trigger is still dropped.
        EXPECT_THROW(caso.salva(), zk::DbError);
        EXPECT_EQ(val(QString::fromLatin1(caso.gravados)).toInt(), 0);
        // The name is the same in each pass, so the next CREATE TRIGGER would fail if this one
        // stayed.
        ex(QStringLiteral("DROP TRIGGER ZK_RECUSA"));
    }
    EXPECT_EQ(
        val(QStringLiteral("SELECT COUNT(*) FROM AGENDA WHERE NOME IN ('EMPRESA NOVA', 'PARCEIRA NOVA')")).toInt(), 0);
}

TEST_F(Regras, ESocialGroupSpreadsOverTheAlphanumericRoot)
{
    ex(QStringLiteral("INSERT INTO GRUPO_ESOCIAL (ID_GRUPO_ESOCIAL, DESCRICAO) VALUES (77, 'GRUPO X')"));
    // The first eight characters are the root. `a` and `b` share 12ABC345 and differ in the
    // branch, 0001 and 0002, while `outro` has the same branch as `a` under the root 99ABC345.
    const QString a = cnpj(QStringLiteral("12ABC3450001"));
    const QString b = cnpj(QStringLiteral("12ABC3450002"));
    const QString outro = cnpj(QStringLiteral("99ABC3450001"));
    // The helper returns an empty string when no pair of check digits is accepted, which is what
    // would happen if letters in a CNPJ were refused.
    ASSERT_FALSE(a.isEmpty());
    const int ia = salvaNovo(QStringLiteral("MATRIZ"), a);
    const int io = salvaNovo(QStringLiteral("OUTRA RAIZ"), outro);

    ClienteRegras::Entrada e = entrada(QStringLiteral("FILIAL"), b);
    // Sending eSocial events while another client has the same root calls for a group. None is
    // given yet, so the first save has to be refused.
    e.campos[QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL")] = 1;
    ClienteRegras::Contexto novo;
    novo.incluindo = true;
    try {
        ClienteRegras::salva(dm->dbTolvane(), e, novo);
        FAIL();
    } catch (const zk::ValidationError& x) {
        EXPECT_TRUE(x.message().startsWith(QStringLiteral("Foi encontrado mais de uma raiz do CNPJ atual")));
        EXPECT_TRUE(x.message().endsWith(QStringLiteral("Raiz do CNPJ: 12ABC345")));
        // The exception also names the column concerned, so a caller can lead the operator to the
        // group and not only show the message.
        EXPECT_EQ(x.field(), QStringLiteral("ID_GRUPO_ESOCIAL"));
    }
    // Sql::value gives an invalid QVariant when the query finds no row, so this reads as "no such
    // client".
    EXPECT_FALSE(val(QStringLiteral("SELECT 1 FROM CLIENTE WHERE RAZAO_SOCIAL = 'FILIAL'")).isValid());

    // Three values that MATRIZ does not have yet; its ES_PRODUCAO was saved as 2. Finding them on
    // its row afterwards can only come from the spreading, since the entry being saved is
    // FILIAL's.
    e.campos[QStringLiteral("ID_GRUPO_ESOCIAL")] = 77;
    e.campos[QStringLiteral("GRUPO_ESOCIAL")] = 2;
    e.campos[QStringLiteral("ES_PRODUCAO")] = 1;
    // The same entry with the same client id is used again, which works because the refused save
    // stored nothing under that id.
    const ClienteRegras::Resultado r = ClienteRegras::salva(dm->dbTolvane(), e, novo);
    EXPECT_EQ(r.raiz, QStringLiteral("12ABC345"));
    // Counts the clients of the root, the one being saved included: MATRIZ and FILIAL make 2.
    EXPECT_EQ(r.clientesDoGrupo, 2);
    for (int id : {ia, r.idCliente}) {
        const auto l = zk::data::Sql::rows(dm->dbTolvane(),
                                           QStringLiteral("SELECT ID_GRUPO_ESOCIAL, GRUPO_ESOCIAL, ES_PRODUCAO, "
                                                          "GERAR_EVENTOS_DO_ESOCIAL FROM CLIENTE WHERE ID_CLIENTE = :I"),
                                           {{QStringLiteral("I"), id}});
        EXPECT_EQ(l[0].value(0).toInt(), 77);
        EXPECT_EQ(l[0].value(1).toInt(), 2);
        EXPECT_EQ(l[0].value(2).toInt(), 1);
        EXPECT_EQ(l[0].value(3).toInt(), 1);
    }
    // The client of the other root must stay without a group. COALESCE makes NULL and 0 read the
    // same, as both mean no group here.
    EXPECT_EQ(val(QStringLiteral("SELECT COALESCE(ID_GRUPO_ESOCIAL, 0) FROM CLIENTE WHERE ID_CLIENTE = :I"),
                  {{QStringLiteral("I"), io}}).toInt(), 0);

    // A lone root may not keep a group; a CPF never takes part.
    ClienteRegras::Entrada so = entrada(QStringLiteral("OUTRA RAIZ"), outro);
    // Now the opposite case: this client is the only one of its root, so a group has nothing to
    // hold together. The correction sets the group back to 0.
    so.campos[QStringLiteral("ID_CLIENTE")] = io;
    so.campos[QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL")] = 1;
    so.campos[QStringLiteral("ID_GRUPO_ESOCIAL")] = 77;
    try {
        ClienteRegras::valida(dm->dbTolvane(), so, {});
        FAIL();
    } catch (const zk::ValidationError& x) {
        EXPECT_TRUE(x.message().startsWith(QStringLiteral("Este cliente não faz parte de uma grupo")));
        EXPECT_EQ(x.corrections().value(QStringLiteral("ID_GRUPO_ESOCIAL")).toInt(), 0);
    }
    // Only the number changes; the group and the eSocial flag stay. An 11-digit CPF has no root to
    // compare, so the entry refused a moment ago is now accepted.
    so.campos[QStringLiteral("CNPJ_CPF")] = QStringLiteral("52998224725");
    EXPECT_NO_THROW(ClienteRegras::valida(dm->dbTolvane(), so, {}));
}

TEST_F(Regras, EachDeleteRefusalInOrder)
{
    dm->Cliente_Avulso_Particular = QStringLiteral("CLIENTE SEM CONTRATO");
    const int avulso = salvaNovo(QStringLiteral("CLIENTE SEM CONTRATO"), cnpj(QStringLiteral("100000000001")));
    // The name is passed with a blank at its end and is still recognised, so the comparison does
    // not depend on trailing blanks. The function returns the text of the refusal, and an empty
    // string when the client may be deleted.
    EXPECT_TRUE(ClienteRegras::verificaEliminacao(dm->dbTolvane(), avulso, QStringLiteral("CLIENTE SEM CONTRATO "),
                                                  dm->Cliente_Avulso_Particular)
                    .contains(QStringLiteral("CLIENTE SEM CONTRATO nos")));
    // The deletion makes the check itself and throws, so a caller that did not ask
    // verificaEliminacao first is refused as well.
    EXPECT_THROW(ClienteRegras::elimina(dm->dbTolvane(), avulso, QStringLiteral("CLIENTE SEM CONTRATO"),
                                        dm->Cliente_Avulso_Particular),
                 zk::Error);

    // `insere` may hold more than one statement, separated by semicolons, and :ID is the client's
    // id in each of them. The table must therefore not use a semicolon inside a text value.
    struct Caso {
        const char* insere;
        const char* tabela; // a word of the message
    };
    // Keys are made as 990000 + :ID, so client 1234 gives 991234: rows of different cases do not
    // collide, and a parent and its child can refer to each other without a lookup. The last case
    // inserts nothing but makes the client the current one in PARAMETROS.
    const Caso casos[] = {
        {"INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO) VALUES (:ID, 990000 + :ID)", "EMPREGADO"},
        {"INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO) VALUES (:ID, 990000 + :ID)", "SETORES DO CLIENTE"},
        {"INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO) VALUES (:ID, 990000 + :ID)", "FUNÇÕES DO CLIENTE"},
        {"INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, 990000 + :ID, :ID)", "CONTRATO"},
        {"INSERT INTO PPRA_PLANILHA_DE_EPI (ID_PLANILHA, ID_CLIENTE) VALUES (990000 + :ID, :ID)", "PLANILHAS DE EPI"},
        {"INSERT INTO LTCAT (ID_CLIENTE, ID_LTCAT, ANO_BASE) VALUES (:ID, 990000 + :ID, 2024)", "LTCAT(s)"},
        {"INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (990000 + :ID, :ID, 2024);"
         "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE) VALUES (990000 + :ID, :ID, 1, 2024)",
         "PCMSO(s)/Formatacão"},
        {"INSERT INTO PPRA (ID_PPRA, ID_CLIENTE, ANO_BASE) VALUES (990000 + :ID, :ID, 2024);"
         "INSERT INTO PPRA_RECONHECIMENTO (ID_RECONHECIMENTO, ID_PPRA, ID_CLIENTE) VALUES (990000 + :ID, 990000 + :ID, :ID)",
         "PPRA(s)/Reconhecimento(s)"},
        {"INSERT INTO NOTA_FISCAL (ID_CLIENTE) VALUES (:ID)", "NOTA FISCAL"},
        {"INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO) VALUES "
         "(990001, CURRENT_TIMESTAMP, :ID, 1)",
         "AGENDAMENTO"},
        {"UPDATE PARAMETROS SET CLIENTE_ATUAL = :ID", "\"F2\""},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // A new client for each case, so that the one dependency just inserted is the only thing
        // that can hold it back. Names and numbers follow the counter, as a repeated name would be
        // refused: n = 3 gives "REF 3" and the base 200000000003, 12 characters long.
        const int id = salvaNovo(QStringLiteral("REF %1").arg(n), cnpj(QStringLiteral("2000000000%1").arg(n, 2, 10, QLatin1Char('0'))));
        ++n;
        // The last case is an UPDATE, which would change nothing, and raise no error, on an empty
        // PARAMETROS. A row is added first when there is none.
        if (QString::fromLatin1(c.tabela) == QStringLiteral("\"F2\"") &&
            !val(QStringLiteral("SELECT FIRST 1 1 FROM PARAMETROS")).isValid())
            ex(QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO) VALUES (990001)"));
        for (const QString& sql : QString::fromUtf8(c.insere).split(QLatin1Char(';')))
            ex(sql, {{QStringLiteral("ID"), id}});
        const QString m = ClienteRegras::verificaEliminacao(dm->dbTolvane(), id, QStringLiteral("REF"), dm->Cliente_Avulso_Particular);
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.tabela))) << c.tabela << " -> " << m.toStdString();
    }
    const int livre = salvaNovo(QStringLiteral("LIVRE"), cnpj(QStringLiteral("300000000001")));
    // A physician link alone does not hold the client back: the check stays empty with the link in
    // place, and the deletion goes through.
    ex(QStringLiteral("INSERT INTO CLIENTE_MEDICOS_EXAMINADORES (ID_CLIENTE, ID_MEDICO) VALUES (:I, 990001)"),
       {{QStringLiteral("I"), livre}});
    EXPECT_TRUE(ClienteRegras::verificaEliminacao(dm->dbTolvane(), livre, QStringLiteral("LIVRE"), {}).isEmpty());
    ClienteRegras::elimina(dm->dbTolvane(), livre, QStringLiteral("LIVRE"), {});
    EXPECT_FALSE(val(QStringLiteral("SELECT 1 FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), livre}}).isValid());
}

TEST_F(Regras, PhysicianLinks)
{
    const int id = salvaNovo(QStringLiteral("COM MEDICOS"), cnpj(QStringLiteral("400000000001")));
    EXPECT_TRUE(ClienteVinculos::incluiMedico(dm->dbTolvane(), id, 990001));
    // Adding the same physician again has an exception type of its own, so a caller can tell
    // "already there" from a failed write.
    EXPECT_THROW(ClienteVinculos::incluiMedico(dm->dbTolvane(), id, 990001), ClienteVinculos::MedicoJaLancado);
    // Physician 990001 is already linked. Adding a whole list passes over such a link instead of
    // throwing, so the client ends with two links and not three.
    EXPECT_TRUE(ClienteVinculos::lancaTodos(dm->dbTolvane(), id, {990001, 990002}));
    const auto l = ClienteVinculos::medicosDoCliente(dm->dbTolvane(), id);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].nome, QStringLiteral("DR ALFA TESTE"));
    EXPECT_TRUE(ClienteVinculos::eliminaMedico(dm->dbTolvane(), id, 990001));
    EXPECT_EQ(ClienteVinculos::medicosDoCliente(dm->dbTolvane(), id).size(), 1);
    EXPECT_TRUE(ClienteVinculos::eliminaTodos(dm->dbTolvane(), id));
    EXPECT_TRUE(ClienteVinculos::medicosDoCliente(dm->dbTolvane(), id).isEmpty());
}

// A physician link another desk holds (written, not yet committed): each
// write gives up within the lock time-out and says so instead of reporting
// success, and leaves the links as they were.
TEST_F(Regras, PhysicianLinksHeldByAnotherDeskAreRefusedAloud)
{
    const int id = salvaNovo(QStringLiteral("MEDICOS EM USO"), cnpj(QStringLiteral("400000000002")));
    ASSERT_TRUE(ClienteVinculos::incluiMedico(dm->dbTolvane(), id, 990001));
    // Desk B's transaction stays open to the end of the test. Without a short limit, the writes
    // below would wait for a lock that is not going to be released while they run.
    const zktest::TempoDeEspera espera(1);
    OutraMesa b(dbPath());
    // Never committed, so what desk B writes stays pending until the scope ends. It is declared
    // after the connection and therefore destroyed before it, while the connection it belongs to
    // still exists.
    zk::data::Transaction t(b.conn);
    // Sets the column to its own value: no data changes, but Firebird creates a new version of the
    // row and holds it for this transaction. That blocks removing physician 990001.
    zk::data::Sql::exec(b.conn,
        QStringLiteral("UPDATE CLIENTE_MEDICOS_EXAMINADORES SET ID_MEDICO = ID_MEDICO WHERE ID_CLIENTE = :I"),
        { { QStringLiteral("I"), id } });
    // The second kind of conflict: a link that the other connection cannot see yet, but runs into
    // when it tries to add the same pair.
    zk::data::Sql::exec(b.conn,
        QStringLiteral("INSERT INTO CLIENTE_MEDICOS_EXAMINADORES (ID_CLIENTE, ID_MEDICO) VALUES (:I, 990002)"),
        { { QStringLiteral("I"), id } });
    auto& c = dm->dbTolvane();
    // The four writes meet the two held rows in different ways: the include runs into 990002, both
    // removals into 990001, and adding the list asks for 990001 and 990002 together.
    const std::vector<std::pair<const char*, std::function<void()>>> escritas = {
        { "inclui", [&] { ClienteVinculos::incluiMedico(c, id, 990002); } },
        { "elimina", [&] { ClienteVinculos::eliminaMedico(c, id, 990001); } },
        { "lança todos",
            [&] {
                ClienteVinculos::lancaTodos(c, id, { 990001, 990002 });
            } },
        { "elimina todos", [&] { ClienteVinculos::eliminaTodos(c, id); } },
    };
    for (const auto& [nome, escreve] : escritas) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(escreve(), zk::DbError);
        // Reading does not wait as writing does, because Firebird still has the committed version
        // of a held row. The list shows 990001 alone: the removals took nothing away, and desk B's
        // 990002 is not committed.
        const auto l = ClienteVinculos::medicosDoCliente(c, id);
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].id, 990001);
    }
}

TEST_F(Regras, PartnersAndContracts)
{
    ParceirasRegras::Parceira p;
    // The number is left out on purpose, for the first refusal below.
    p.campos = {{QStringLiteral("ID_SUBCONTRATADA"), 990001}, {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PARCEIRA")}};
    p.cnae = QStringLiteral("9799901");
    p.risco = 2;
    // An empty number stops at the inscription kind first.
    EXPECT_THROW(
        {
            try {
                ParceirasRegras::salvaParceira(dm->dbTolvane(), p, true);
            } catch (const zk::ValidationError& e) {
                // The message is checked here and the exception thrown on, because EXPECT_THROW
                // sees only what leaves the block and checks just the type.
                EXPECT_EQ(e.message(), QStringLiteral("Favor informar o tipo de inscrição."));
                throw;
            }
        },
        zk::ValidationError);
    p.campos[QStringLiteral("CNPJ_CPF")] = QStringLiteral("52998224725");
    // The number is valid by now, and the next save differs from this one only in the group, so
    // this refusal is due to the group's text.
    p.grupoCipa = QStringLiteral("C-123X");
    EXPECT_THROW(ParceirasRegras::salvaParceira(dm->dbTolvane(), p, true), zk::ValidationError);
    p.grupoCipa = QStringLiteral("C-9");
    const QVariantMap g = ParceirasRegras::salvaParceira(dm->dbTolvane(), p, true);
    // The save returns the columns as written. The kind was not given: 2 comes from the 11-digit
    // CPF, just as a 14-character CNPJ gives 1.
    EXPECT_EQ(g.value(QStringLiteral("TPINSC")).toInt(), 2);
    // Like the risk grade, the group is kept on the activity and not on the partner, so saving one
    // partner replaces the C-1 that SetUp gave to 9799901.
    EXPECT_EQ(val(QStringLiteral("SELECT GRUPO FROM CNAE WHERE CODIGO = '9799901'")).toString(), QStringLiteral("C-9"));

    // ID_CONTRATADA is the client's reference to the partner. It is what stops the deletion, and
    // the end of the message names the field where the operator will find it.
    const int cli = salvaNovo(QStringLiteral("USA PARCEIRA"), cnpj(QStringLiteral("500000000001")),
                              {{QStringLiteral("ID_CONTRATADA"), 990001}});
    try {
        ParceirasRegras::eliminaParceira(dm->dbTolvane(), 990001);
        FAIL();
    } catch (const zk::Error& e) {
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("(Campo: Contratada)")));
    }

    // A contract number made only of blanks counts as missing.
    EXPECT_THROW(ParceirasRegras::salvaContrato(dm->dbTolvane(),
                     { { QStringLiteral("ID_CLIENTE"), cli }, { QStringLiteral("ID_CONTRATO"), 5 },
                         { QStringLiteral("NR_CONTRATO"), QStringLiteral("   ") } },
                     true),
        zk::ValidationError);
    ParceirasRegras::salvaContrato(dm->dbTolvane(),
                                   {{QStringLiteral("ID_CLIENTE"), cli}, {QStringLiteral("ID_CONTRATO"), 5},
                                    {QStringLiteral("NR_CONTRATO"), QStringLiteral("C-1")}},
                                   true);
    // A contract is in use while a client points at it. Deletion is refused until the reference is
    // cleared, and then removes the row.
    ex(QStringLiteral("UPDATE CLIENTE SET ID_SUBCONTRATADA_CONTRATO = 5 WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), cli}});
    EXPECT_THROW(ParceirasRegras::eliminaContrato(dm->dbTolvane(), cli, 5), zk::Error);
    ex(QStringLiteral("UPDATE CLIENTE SET ID_SUBCONTRATADA_CONTRATO = NULL WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), cli}});
    ParceirasRegras::eliminaContrato(dm->dbTolvane(), cli, 5);
    EXPECT_FALSE(val(QStringLiteral("SELECT 1 FROM SUBCONTRATADA_CONTRATO WHERE ID_CONTRATO = 5")).isValid());
}

TEST_F(Regras, TheStaleDeskIsRefusedForClientsPartnersAndContracts)
{
    // One text for the three kinds of row, as they share the same conflict check from the caller's
    // point of view.
    const QString conflito = QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.");
    const int cli = salvaNovo(QStringLiteral("DUAS MESAS"), cnpj(QStringLiteral("112223330001")),
        { { QStringLiteral("CONTATO"), QStringLiteral("ANA") } });
    ParceirasRegras::Parceira parceira;
    parceira.campos = { { QStringLiteral("ID_SUBCONTRATADA"), 990001 },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PARCEIRA") },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("52998224725") } };
    parceira.cnae = QStringLiteral("9799901");
    parceira.risco = 2;
    ParceirasRegras::salvaParceira(dm->dbTolvane(), parceira, true);
    ParceirasRegras::salvaContrato(dm->dbTolvane(),
        { { QStringLiteral("ID_CLIENTE"), cli }, { QStringLiteral("ID_CONTRATO"), 5 },
            { QStringLiteral("NR_CONTRATO"), QStringLiteral("C-1") } },
        true);

    // One save per kind of row: `muda` edits the loaded row; `grava` saves it
    // on a desk's connection with the row as that desk loaded it.
    struct Caso {
        // The two columns differ in each case. The second save must be refused even though it
        // touches another column than the first, so the conflict is about the whole row and not
        // about one value.
        const char* nome;
        const char* tabela;
        QVariantMap chave;
        const char* colunaA; // desk A changes this one
        const char* colunaB; // desk B, loaded before A saved, this one
        std::function<void(zk::data::Connection&, const QVariantMap& campos, const QVariantMap& carregados)> grava;
    };
    // Activity and risk travel beside the columns, not among them, so the client and partner saves
    // set them again; the contract has neither. The contract's key is made of two columns, which
    // the helper below has to allow for.
    const Caso casos[] = {
        { "cliente", "CLIENTE", { { QStringLiteral("ID_CLIENTE"), cli } }, "CONTATO", "FANTASIA",
            [](zk::data::Connection& c, const QVariantMap& campos, const QVariantMap& carregados) {
                ClienteRegras::Entrada e;
                e.campos = campos;
                e.carregados = carregados;
                e.cnae = QStringLiteral("9799901");
                e.risco = 3;
                ClienteRegras::salva(c, e, {});
            } },
        { "parceira", "SUBCONTRATADA", { { QStringLiteral("ID_SUBCONTRATADA"), 990001 } }, "CONTATO", "FANTASIA",
            [](zk::data::Connection& c, const QVariantMap& campos, const QVariantMap& carregados) {
                ParceirasRegras::Parceira p;
                p.campos = campos;
                p.carregados = carregados;
                p.cnae = QStringLiteral("9799901");
                p.risco = 2;
                ParceirasRegras::salvaParceira(c, p, false);
            } },
        { "contrato da parceira", "SUBCONTRATADA_CONTRATO",
            { { QStringLiteral("ID_CLIENTE"), cli }, { QStringLiteral("ID_CONTRATO"), 5 } }, "NR_CONTRATO",
            "PREPOSTO_EMPRESA",
            [](zk::data::Connection& c, const QVariantMap& campos, const QVariantMap& carregados) {
                ParceirasRegras::salvaContrato(c, campos, false, carregados);
            } },
    };
    // Reads one column of the case's row as stored now. The condition is built from the key's
    // names, each used as column and as parameter: for a contract, ID_CLIENTE = :ID_CLIENTE AND
    // ID_CONTRATO = :ID_CONTRATO.
    const auto coluna = [this](const Caso& k, const char* col) {
        QStringList onde;
        for (auto it = k.chave.cbegin(); it != k.chave.cend(); ++it)
            onde << QStringLiteral("%1 = :%1").arg(it.key());
        return val(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                .arg(QString::fromLatin1(col), QString::fromLatin1(k.tabela), onde.join(QStringLiteral(" AND "))),
            k.chave)
            .toString();
    };
    for (const Caso& k : casos) {
        const QString tabela = QString::fromLatin1(k.tabela);
        // Must come before desk A's save: this is the old state that desk B goes on working from.
        // Loaded any later, it would match the database and there would be no conflict.
        const QVariantMap carregadoB = zk::data::loadRow(dm->dbTolvane(), tabela, k.chave);
        {
            // The connection lives only in this block. OutraMesa uses a fixed connection name, so
            // desk A's has to be gone before the next case opens its own.
            OutraMesa a(dbPath());
            QVariantMap campos = zk::data::loadRow(a.conn, tabela, k.chave);
            // Copied before the edit, since the save needs the row as it was loaded and not as it
            // was changed.
            const QVariantMap carregadoA = campos;
            campos[QString::fromLatin1(k.colunaA)] = QStringLiteral("DA MESA A");
            k.grava(a.conn, campos, carregadoA);
        }
        QVariantMap campos = carregadoB;
        campos[QString::fromLatin1(k.colunaB)] = QStringLiteral("DA MESA B");
        try {
            k.grava(dm->dbTolvane(), campos, carregadoB);
            // ADD_FAILURE does not return, unlike FAIL, so the other kinds of row are still tried
            // when one of them lets the stale save through.
            ADD_FAILURE() << k.nome << ": the stale desk saved";
        } catch (const zk::ConflictError& e) {
            EXPECT_EQ(e.message(), conflito) << k.nome;
        }
        EXPECT_EQ(coluna(k, k.colunaA), QStringLiteral("DA MESA A")) << k.nome;
        // The refusal comes with nothing written: desk B's column is untouched, and desk A's value
        // was not put back to the older one desk B had loaded.
        EXPECT_NE(coluna(k, k.colunaB), QStringLiteral("DA MESA B")) << k.nome;
        // Loaded again, desk B's change goes in beside desk A's.
        const QVariantMap recarregado = zk::data::loadRow(dm->dbTolvane(), tabela, k.chave);
        campos = recarregado;
        campos[QString::fromLatin1(k.colunaB)] = QStringLiteral("DA MESA B");
        k.grava(dm->dbTolvane(), campos, recarregado);
        EXPECT_EQ(coluna(k, k.colunaA), QStringLiteral("DA MESA A")) << k.nome;
        EXPECT_EQ(coluna(k, k.colunaB), QStringLiteral("DA MESA B")) << k.nome;
    }
    // A save that brings no loaded row writes nothing.
    ClienteRegras::Entrada semCarga = entrada(QStringLiteral("DUAS MESAS"), cnpj(QStringLiteral("112223330001")));
    // This entry has the right id but an empty `carregados`. With nothing to compare the stored
    // row against, the save throws instead of overwriting, and the contact keeps what desk A
    // wrote.
    semCarga.campos[QStringLiteral("ID_CLIENTE")] = cli;
    semCarga.campos[QStringLiteral("CONTATO")] = QStringLiteral("SEM CARGA");
    EXPECT_THROW(ClienteRegras::salva(dm->dbTolvane(), semCarga, {}), zk::Error);
    EXPECT_EQ(val(QStringLiteral("SELECT CONTATO FROM CLIENTE WHERE ID_CLIENTE = :I"), { { QStringLiteral("I"), cli } })
                  .toString(),
        QStringLiteral("DA MESA A"));
}

// The company-data answer of the test's server.
QByteArray respostaCNPJ()
{
    // The answer holds one sample of each awkward input: a name longer than its column, a null
    // address detail, a postcode with a hyphen, a city written without accents, two telephones and
    // an empty list of e-mails.
    return QByteArrayLiteral(R"({"updated":"2024-01-01","company":{"name":"EMPRESA CONSULTADA LTDA ________________________________________________________________ FIM","id":1},
        "alias":"CONSULTADA","status":{"id":2,"text":"Ativa"},
        "address":{"street":"RUA DAS FLORES","number":"100","details":null,"district":"CENTRO","zip":"01001-000","state":"SP","city":"Sao Jose do Teste"},
        "phones":[{"area":"11","number":"5555-0001"},{"area":"11","number":"5555-0002"}],
        "emails":[],"mainActivity":{"id":9799901,"text":"ATIVIDADE"}})");
}

class Consulta : public Regras {
protected:
    // Points the lookup at the test's own server through the installation settings the code reads.
    // It must be called before the lookup; a shorter limit can be given to keep the time-out case
    // quick.
    void usaServidor(const QString& base, int tempoMs = 3000)
    {
        inst.define(QStringLiteral("EnderecoConsultaCNPJ"), base);
        inst.define(QStringLiteral("TempoLimiteConsultaCNPJ"), tempoMs);
        inst.define(QStringLiteral("TokenConsultaCNPJ"), QStringLiteral("tk-1"));
    }
    // A member of the fixture and not a local of usaServidor, so it lives as long as the test that
    // relies on the settings.
    zktest::InstalacaoGuard inst;
};

TEST_F(Consulta, AnswerMapsIntoTheColumnsWithItsCuts)
{
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp&) { return zktest::RespostaHttp{200, respostaCNPJ()}; });
    usaServidor(srv.base());
    const QString numero = cnpj(QStringLiteral("112223330001"));
    const ClienteCNPJ::Dados d = ClienteCNPJ::consulta(dm->dbTolvane(), numero);
    ASSERT_EQ(srv.pedidos().size(), 1);
    // The number goes into the path without punctuation, as in /office/11222333000181?maxAge=1,
    // and the token is sent as it is configured, with no scheme word before it.
    EXPECT_EQ(srv.pedidos()[0].caminho, (QStringLiteral("/office/") + numero + QStringLiteral("?maxAge=1")).toUtf8());
    EXPECT_EQ(srv.pedidos()[0].cabecalho("Authorization"), QByteArray("tk-1"));
    EXPECT_EQ(d.razaoSocial.size(), 80); // found inside "company", cut at 80
    EXPECT_TRUE(d.razaoSocial.startsWith(QStringLiteral("EMPRESA CONSULTADA LTDA")));
    EXPECT_EQ(d.fantasia, QStringLiteral("CONSULTADA"));
    EXPECT_EQ(d.situacao, QStringLiteral("Ativa"));
    // Street, number and detail are joined with blanks. The detail is null here, so its blank is
    // left at the end.
    EXPECT_EQ(d.endereco, QStringLiteral("RUA DAS FLORES 100 "));
    EXPECT_EQ(d.cep, QStringLiteral("01001000"));
    EXPECT_EQ(d.cidade, 990001); // by state and name, without regard to case and accents
    // Each telephone is written as blank, area, blank, number, blank. Two in a row therefore have
    // two blanks between them.
    EXPECT_EQ(d.telefone, QStringLiteral(" 11 5555-0001  11 5555-0002 "));
    EXPECT_TRUE(d.email.isEmpty());
    EXPECT_EQ(d.cnae, QStringLiteral("9799901"));

    // A 13-digit number goes to the service unchanged.
    EXPECT_TRUE(ClienteCNPJ::verificaNumero(QStringLiteral("1122233300018")).erro.isEmpty());
    // Type 2 is a CPF, the same value the saves write in TPINSC for an 11-digit number.
    EXPECT_EQ(ClienteCNPJ::verificaNumero(QStringLiteral("52998224725")).tipo, 2);
}

// The legal and trade names are the first members so named in the order the
// answer has them, searched into nested objects first: a country's "name"
// after the company's does not become the client's legal name, whatever the
// alphabetical order of the members says.
TEST_F(Consulta, TheNamesAreTheFirstInTheAnswersOwnOrder)
{
    // QJsonObject keeps its members sorted by key, so a search over it would enter "address"
    // before "company" and come back with "Brasil". The members named DEPOIS at the end would win
    // if the top level were searched before the nested objects.
    const QByteArray resposta = QByteArrayLiteral(R"({"company":{"name":"ACME INDUSTRIA LTDA","alias":"ACME"},
        "address":{"street":"RUA A","number":"1","district":"CENTRO","zip":"01001000","state":"SP",
                   "city":"Sao Jose do Teste","country":{"name":"Brasil","alias":"BR"}},
        "alias":"DEPOIS","name":"DEPOIS","mainActivity":{"id":9799901}})");
    zktest::ServidorHttpTeste srv([&](const zktest::PedidoHttp&) { return zktest::RespostaHttp { 200, resposta }; });
    usaServidor(srv.base());
    const ClienteCNPJ::Dados d = ClienteCNPJ::consulta(dm->dbTolvane(), cnpj(QStringLiteral("112223330001")));
    EXPECT_EQ(d.razaoSocial, QStringLiteral("ACME INDUSTRIA LTDA"));
    EXPECT_EQ(d.fantasia, QStringLiteral("ACME"));
    EXPECT_EQ(d.cidade, 990001);
}

TEST_F(Consulta, MalformedAnswersAndTimeOutsGiveTheirMessages)
{
    // `mensagem` is the final message, and `antes` is a more precise one that comes before it,
    // empty when there is none.
    struct Caso {
        const char* nome;
        zktest::RespostaHttp resposta;
        QString mensagem;
        QString antes;
    };
    QJsonDocument semAtividade = QJsonDocument::fromJson(respostaCNPJ());
    // object() returns a copy, so replacing the activity here does not touch the document, and the
    // variant without an address below still starts from the complete answer.
    QJsonObject o = semAtividade.object();
    o[QStringLiteral("mainActivity")] = QJsonObject{{QStringLiteral("id"), QStringLiteral("0000000")}};
    QJsonObject semEndereco = semAtividade.object();
    semEndereco.remove(QStringLiteral("address"));
    zktest::RespostaHttp lento{200, respostaCNPJ()};
    // The server takes the request and does not reply, so only the client's own time limit can end
    // the call.
    lento.semResposta = true;
    // The two messages part the cases in two. A non-empty JSON answer that cannot be used gives
    // kConsultaComErros; a page that is not JSON, another status, an empty object or silence gives
    // kNaoLocalizado. Only the unknown activity has a message before the final one.
    const QList<Caso> casos = {
        {"lista", {200, QByteArrayLiteral("[1,2]")}, ClienteCNPJ::kConsultaComErros, {}},
        {"sem endereço", {200, QJsonDocument(semEndereco).toJson()}, ClienteCNPJ::kConsultaComErros, {}},
        {"atividade fora do catálogo", {200, QJsonDocument(o).toJson()}, ClienteCNPJ::kConsultaComErros,
         QStringLiteral("CNAE não cadastrado")},
        {"não é JSON", {200, QByteArrayLiteral("<html>")}, ClienteCNPJ::kNaoLocalizado, {}},
        {"status 404", {404, QByteArrayLiteral("{}")}, ClienteCNPJ::kNaoLocalizado, {}},
        {"vazio", {200, QByteArrayLiteral("{}")}, ClienteCNPJ::kNaoLocalizado, {}},
        {"tempo esgotado", lento, ClienteCNPJ::kNaoLocalizado, {}},
    };
    for (const Caso& c : casos) {
        zktest::ServidorHttpTeste srv([&](const zktest::PedidoHttp&) { return c.resposta; });
        // 600 ms instead of the usual 3000, because the time-out case waits for the whole of it.
        usaServidor(srv.base(), 600);
        try {
            ClienteCNPJ::consulta(dm->dbTolvane(), cnpj(QStringLiteral("112223330001")));
            ADD_FAILURE() << c.nome;
        } catch (const ClienteCNPJ::ErroConsulta& e) {
            EXPECT_EQ(e.message(), c.mensagem) << c.nome;
            EXPECT_EQ(e.antes(), c.antes) << c.nome;
        }
    }
}

TEST_F(Regras, PostcodeAnswerFillsTheAddress)
{
    const auto ends = zk::net::CepServiceHttp::interpreta(QByteArrayLiteral(
        R"({"cep":"01001-000","logradouro":"Praça da Sé","complemento":"lado ímpar","bairro":"Sé","localidade":"são josé do teste","uf":"SP","ibge":"3550308"})"));
    ASSERT_EQ(ends.size(), 1);
    // The city comes from the state and the name: "são josé do teste" in SP finds 990001, stored
    // in capitals.
    const ClienteVinculos::EnderecoCliente r = ClienteVinculos::enderecoDoCep(dm->dbTolvane(), ends[0]);
    EXPECT_EQ(r.cep, QStringLiteral("01001000"));
    // The street and its complement are joined by a blank, and the district is not part of this
    // text.
    EXPECT_EQ(r.endereco, QStringLiteral("Praça da Sé lado ímpar"));
    EXPECT_EQ(r.cidade, 990001);
    // The service reports an unknown postcode with a normal answer that holds "erro". It has to
    // read as no address, not as one with empty fields.
    EXPECT_TRUE(zk::net::CepServiceHttp::interpreta(QByteArrayLiteral(R"({"erro": true})")).isEmpty());

    // Answers only the exact path, so the search below succeeds only if the hyphen was taken out
    // of the postcode: 01001-000 has to be asked for as 01001000.
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp& p) {
        return p.caminho == QByteArray("/ws/01001000/json/")
                   ? zktest::RespostaHttp{200, QByteArrayLiteral(R"({"cep":"01001-000","uf":"SP","localidade":"X"})")}
                   : zktest::RespostaHttp{404, {}};
    });
    zk::net::CepServiceHttp cep(srv.base() + QStringLiteral("ws"));
    EXPECT_EQ(cep.busca(QStringLiteral("01001-000")).size(), 1);
    // An incomplete postcode gives an empty list and no exception, the same as one that was not
    // found.
    EXPECT_TRUE(cep.busca(QStringLiteral("123")).isEmpty());
}

} // namespace

// The client list's derived columns: the activity code formatted only when
// it has 7 characters, its group from the catalogue, and the lives counted
// over the client's own employees who are not dismissed.
TEST_F(Regras, ListDerivedColumnsFormatCodeReadGroupAndCountLives)
{
    auto& c = dm->dbTolvane();
    const int cli = zktest::makeClient(c, { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("VIDAS TESTE") } });
    const int outro = zktest::makeClient(c, { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("OUTRO TESTE") } });
    // Three employees who count. The dismissed one and the other client's one below would raise
    // the total to 4 or 5 if the count let either of them in.
    for (int i = 0; i < 3; ++i)
        zktest::makeEmployee(c, cli);
    zktest::makeEmployee(c, cli, { { QStringLiteral("DEMITIDO"), QStringLiteral("S") } });
    zktest::makeEmployee(c, outro);

    const struct {
        int cliente;
        const char* cnae;
        const char* formatado;
        const char* grupo;
        int vidas;
    } casos[] = {
        { cli, "9799901", "97.99-9-01", "C-1", 3 },
        { cli, "979990", "", "", 3 }, // 6 characters: no format, no such activity
        { cli, "9899901", "98.99-9-01", "", 3 }, // an activity without a group
        { outro, "", "", "", 1 },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.cnae);
        // The code is an argument and is not read from the client's row, so one client serves for
        // three codes. The lives depend on the client alone and stay at 3 even when the code is
        // unknown.
        const ClienteRegras::Derivados d = ClienteRegras::derivados(c, k.cliente, QString::fromLatin1(k.cnae));
        EXPECT_EQ(d.cnaeFormatado, QString::fromLatin1(k.formatado));
        EXPECT_EQ(d.cnaeGrupo, QString::fromLatin1(k.grupo));
        EXPECT_EQ(d.totalVidas, k.vidas);
    }
}

// The one listing of clients by group serves the holdings and the eSocial
// groups alike: only the listed groups, inactive clients too, ordered by
// group description without regard to case (then key), then client; any
// other column is refused before it reaches the statement.
TEST_F(Regras, ClientsByGroupForHoldingsAndESocialGroups)
{
    auto& c = dm->dbTolvane();
    const struct {
        const char* coluna;
        const char* tabela;
    } casos[] = { { "ID_HOLDING", "HOLDINGS" }, { "ID_GRUPO_ESOCIAL", "GRUPO_ESOCIAL" } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.coluna);
        const QString coluna = QString::fromLatin1(k.coluna);
        // Given out of order, with two descriptions that differ only in case and with 990003 left
        // out. The rows inserted below are described as "G990001" and so on, so the result also
        // shows that the descriptions come from this list and not from the table.
        const QList<QPair<int, QString>> grupos = { { 990002, QStringLiteral("Beta") },
            { 990004, QStringLiteral("ALFA") }, { 990001, QStringLiteral("alfa") } };
        for (int g : { 990001, 990002, 990003, 990004 })
            zk::data::Sql::exec(c,
                QStringLiteral("INSERT INTO %1 (%2, DESCRICAO) VALUES (:G, :D)").arg(QLatin1String(k.tabela), coluna),
                { { QStringLiteral("G"), g }, { QStringLiteral("D"), QStringLiteral("G%1").arg(g) } });
        // ZETA is inactive and must still be listed; FORA belongs to the group left out and must
        // not be.
        const struct {
            const char* nome;
            int grupo;
            const char* ativo;
        } clientes[] = { { "ZETA", 990001, "N" }, { "ACME", 990001, "S" }, { "MEIO", 990002, "S" },
            { "FORA", 990003, "S" }, { "BRAVO", 990004, "S" } };
        for (const auto& cl : clientes)
            zktest::makeClient(c,
                { { QStringLiteral("RAZAO_SOCIAL"),
                      QString::fromLatin1(k.coluna) + QLatin1Char(' ') + QLatin1String(cl.nome) },
                    { coluna, cl.grupo }, { QStringLiteral("ATIVO"), QString::fromLatin1(cl.ativo) } });
        QStringList vistos;
        // The names were stored with the column in front ("ID_HOLDING ACME"), which keeps them
        // apart between the two passes. section(' ', 1) drops that first word and leaves "ACME".
        for (const auto& l : CadastrosClientes::clientesPorGrupo(c, coluna, grupos))
            vistos << QStringLiteral("%1 %2 %3").arg(l.idGrupo).arg(l.descGrupo, l.descCliente.section(u' ', 1));
        // "alfa" and "ALFA" are equal without regard to case, so the key decides and 990001 comes
        // before 990004. Inside 990001 the names put ACME before ZETA, and Beta comes last
        // although its key is lower than 990004.
        EXPECT_EQ(
            vistos.join(u'|').toStdString(), "990001 alfa ACME|990001 alfa ZETA|990004 ALFA BRAVO|990002 Beta MEIO");
    }
    // ID_CLIENTE does exist in CLIENTE, so the database would have accepted it. The refusal has to
    // come from the function's own choice of columns, which matters because a column name goes
    // into the SQL text and cannot be a bound parameter.
    EXPECT_THROW(CadastrosClientes::clientesPorGrupo(c, QStringLiteral("ID_CLIENTE"), { { 1, QStringLiteral("X") } }),
        zk::Error);
}
