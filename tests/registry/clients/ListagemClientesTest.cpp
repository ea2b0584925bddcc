// The client listing's rules over a real database: the codes and masks of a
// row, the filters, the sorts, the contract due date, the spreadsheet rows
// and the deactivation of idle clients.
#include "registry/clients/ListagemClientes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSet>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ListagemClientes;

namespace {

// The listing recognises the walk-in client by the name in its Contexto, so fixtures that need one
// create a client with this same text.
const QString kAvulso = QStringLiteral("PARTICULAR AVULSO DE TESTE");

// The coordination is a QVariant so that a case can pass a null value, which must give the same
// code as an unknown number.
struct CasoTipo {
    bool avulso;
    QVariant coordenacao;
    const char* tipoMedico;
    const char* codigo;
    bool vermelho;
};

} // namespace

TEST(ListagemClientesCodigos, ClientTypeCodesAndHighlighting)
{
    // The first part comes from the coordination type and the second from the physician type,
    // which counts just for type 1: 2 with "P" gives "(PAR)-(.)". For the walk-in client both
    // parts are a dot, whatever is stored.
    const CasoTipo casos[] = {
        { true, 1, "P", "(.)-(.)", true },
        { false, 1, "P", "(COO)-(PAD)", false },
        { false, 1, "E", "(COO)-(ESP)", false },
        { false, 1, "", "(COO)-()", true },
        { false, 2, "P", "(PAR)-(.)", false },
        { false, 3, "", "(N.COO)-(.)", false },
        { false, QVariant(), "P", "()-(.)", true },
        { false, 7, "E", "()-(.)", true },
    };
    for (const CasoTipo& c : casos) {
        const QString codigo = tipoCliente(c.avulso, c.coordenacao, QString::fromLatin1(c.tipoMedico));
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
        // The highlight is decided from the finished code alone, so changing the text of a code
        // can change which rows are marked. Here the marked ones are the walk-in client, a
        // coordinated client without physician type and an unknown coordination.
        EXPECT_EQ(destacado(codigo), c.vermelho) << c.codigo;
    }
}

TEST(ListagemClientesCodigos, DocumentAndPostcodeMasks)
{
    // Eleven characters get the CPF mask and fourteen the CNPJ mask, letters included; other
    // lengths such as twelve pass unchanged. Length alone is not enough: the masked
    // "012.345.678-90" also has fourteen characters and must not be masked again as a CNPJ.
    const std::pair<const char*, const char*> documentos[] = {
        { "01234567890", "012.345.678-90" },
        { "00123456000190", "00.123.456/0001-90" },
        { "12ABC34501DE35", "12.ABC.345/01DE-35" },
        { "00.123.456/0001-90", "00.123.456/0001-90" },
        { "012.345.678-90", "012.345.678-90" },
        { "123456789012", "123456789012" },
        { "", "" },
    };
    for (const auto& [guardado, mostrado] : documentos)
        EXPECT_EQ(cnpjCpfFormatado(QString::fromLatin1(guardado)), QString::fromLatin1(mostrado)) << guardado;
    EXPECT_EQ(cep(QStringLiteral("74000000")), QStringLiteral("74000-000"));
    // An empty postcode still gives the hyphen, so a caller cannot test the formatted text for
    // emptiness.
    EXPECT_EQ(cep(QString()), QStringLiteral("-"));
    EXPECT_EQ(ultimoAtendimento(QDate()), QStringLiteral("S/ ATEND."));
    EXPECT_EQ(ultimoAtendimento(QDate(2024, 3, 1)), QStringLiteral("01/03/2024"));
}

// Clients created through this fixture are remembered in meus, and the helpers and tests use that
// set to ignore whatever else the database holds.
class ListagemClientesTest : public zktest::DbTest {
protected:
    void ex(const QString& sql, const QVariantMap& p = {}) { Sql::exec(db(), sql, p); }

    int cliente(const char* nome, const zktest::Campos& campos = {})
    {
        // The name argument replaces any RAZAO_SOCIAL in campos, while a registration date given
        // there is kept. The default of 2020 lies before the 2025 cut-off and the 2024 date
        // filters, so a client is not spared or selected by its registration date by accident.
        zktest::Campos c = campos;
        c.insert(QStringLiteral("RAZAO_SOCIAL"), QString::fromUtf8(nome));
        if (!c.contains(QStringLiteral("DATA_CADASTRO")))
            c.insert(QStringLiteral("DATA_CADASTRO"), QDateTime(QDate(2020, 1, 10), QTime(9, 0)));
        const int id = zktest::makeClient(db(), c);
        meus.insert(id);
        return id;
    }
    // Each call creates a new employee for the record, so two records also add two to the client's
    // employee count.
    void ficha(int idCliente, const QDateTime& quando)
    {
        zktest::makeRecord(db(), zktest::makeEmployee(db(), idCliente), { { "DATA_EXAME", quando } });
    }
    void reconhecimento(int idCliente, const QDate& quando)
    {
        ex(QStringLiteral("INSERT INTO PPRA_RECONHECIMENTO (ID_RECONHECIMENTO, ID_CLIENTE, DATA_RECONHECIMENTO) "
                          "VALUES (:ID, :C, :D)"),
            { { "ID", ++proximo }, { "C", idCliente }, { "D", quando } });
    }
    // A schedule of `tabela` ending in `anoFim` with one activity ending on `fim`.
    void cronograma(bool ppra, int idCliente, int anoFim, const QDateTime& fim)
    {
        // The schedule starts and ends in the same year, as :A is bound to both columns. The PPRA
        // and the other schedule live in separate table pairs, and the item insert for the latter
        // also needs an ID_ATIVIDADE.
        const int id = ++proximo;
        ex(QStringLiteral("INSERT INTO %1 (ID_EMPRESA, ID_CRONOGRAMA, ID_CLIENTE, ANO_INI, ANO_FIM) "
                          "VALUES (1, :ID, :C, :A, :A)")
                .arg(ppra ? QStringLiteral("PPRA_CRONOGRAMA_DE_ATIV") : QStringLiteral("CRONOGRAMA_DE_ATIVIDADES")),
            { { "ID", id }, { "C", idCliente }, { "A", anoFim } });
        ex(ppra ? QStringLiteral(
               "INSERT INTO PPRA_CRONO_DE_ATIV_ITENS (ID_EMPRESA, ID_CRONOGRAMA, ID_ITEM, DATA_FINAL) "
               "VALUES (1, :ID, :I, :F)")
                : QStringLiteral(
                    "INSERT INTO CRONOGRAMA_DE_ATIV_ITENS (ID_EMPRESA, ID_CRONOGRAMA, ID_ITEM, ID_ATIVIDADE, "
                    "DATA_FINAL) VALUES (1, :ID, :I, 1, :F)"),
            { { "ID", id }, { "I", ++proximo }, { "F", fim } });
    }
    // Trimmed so that blank padding from the column cannot spoil the comparison with "S" or "N".
    QString ativo(int id)
    {
        return Sql::value(db(), QStringLiteral("SELECT ATIVO FROM CLIENTE WHERE ID_CLIENTE = :ID"), { { "ID", id } })
            .toString()
            .trimmed();
    }
    // The fixture's clients of a listing, by name in the listing's order.
    QStringList nomes(const Filtros& f)
    {
        QStringList out;
        // Rows from outside the fixture are dropped without disturbing the order, so the tests can
        // compare exact lists. The 0 in the context means no default physician.
        for (const Linha& l : linhas(db(), f, { kAvulso, 0 }))
            if (meus.contains(l.idCliente))
                out << l.razaoSocial;
        return out;
    }
    // Fetches one row through the complete listing, so the values checked are those that linhas
    // delivers.
    Linha linha(int id, const Contexto& ctx = { kAvulso, 0 })
    {
        Filtros f;
        // Situation 3 lists active and inactive clients alike; the default would hide an inactive
        // one.
        f.situacao = 3;
        for (const Linha& l : linhas(db(), f, ctx))
            if (l.idCliente == id)
                return l;
        // ADD_FAILURE marks the test as failed but does not stop it, so an empty row is returned
        // and the caller's later checks may fail as well.
        ADD_FAILURE() << "client " << id << " not listed";
        return {};
    }

    QSet<int> meus;
    // Incremented before use, so the first id is 990001. Recognitions, schedules and their items
    // share the counter, and GoogleTest builds a new fixture for each test, which starts it again.
    int proximo = 990000;
};

// Each kept client has one reason to be kept and the others are idle, so a wrong result points to
// the rule that broke.
TEST_F(ListagemClientesTest, IdleClientsAreTheOnesWithoutAnyOfTheFourDatesAfterTheCutOff)
{
    // The cut-off carries a time of day. The two dates derived from it are 6 May 2025 and 18 June
    // 2025, both at 10:00.
    const QDateTime corte(QDate(2025, 6, 15), QTime(10, 0));
    const QDateTime antes = corte.addDays(-40);
    const QDateTime depois = corte.addDays(3);
    const int comFicha = cliente("FICHA RECENTE");
    ficha(comFicha, depois);
    // The older record is inserted last, so taking the newest row instead of the newest date would
    // wrongly make this client idle.
    ficha(comFicha, antes);
    const int comReconhecimento = cliente("RECONHECIMENTO RECENTE");
    reconhecimento(comReconhecimento, depois.date());
    const int comPPRA = cliente("CRONOGRAMA PPRA RECENTE");
    cronograma(true, comPPRA, 2025, depois);
    const int comPCMSO = cliente("CRONOGRAMA PCMSO RECENTE");
    cronograma(false, comPCMSO, 2025, depois);
    // Only the latest schedule counts: a recent activity of an older one does not.
    const int cronogramaAntigo = cliente("CRONOGRAMA ANTIGO");
    // The 2023 schedule has an activity after the cut-off, but the 2024 one replaces it and ends
    // before, so the client is a candidate.
    cronograma(false, cronogramaAntigo, 2023, depois);
    cronograma(false, cronogramaAntigo, 2024, antes);
    // Has all four kinds of movement, each before the cut-off: old movement does not spare a
    // client.
    const int tudoAntes = cliente("TUDO ANTES");
    ficha(tudoAntes, antes);
    reconhecimento(tudoAntes, antes.date());
    cronograma(true, tudoAntes, 2024, antes);
    cronograma(false, tudoAntes, 2024, antes);
    // No movement of any kind means no date to compare, and that must count as idle rather than
    // drop out of the query.
    const int nada = cliente("SEM MOVIMENTO");
    const int avulso = cliente(kAvulso.toUtf8().constData());
    const int atual = cliente("CLIENTE ATUAL DE UM OPERADOR");
    // An operator's current client is kept although it has no movement.
    ex(QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, CLIENTE_ATUAL) VALUES (990999, :C)"), { { "C", atual } });
    // Registered one minute after the cut-off, so it is kept even with no movement: it has not had
    // the time to become idle.
    const int novo = cliente("CADASTRADO DEPOIS", { { "DATA_CADASTRO", corte.addSecs(60) } });
    const int inativo = cliente("JA INATIVO", { { "ATIVO", "N" } });
    // The day boundary: a record at the cut-off itself is movement, one second earlier is not.
    const int noCorte = cliente("FICHA NO CORTE");
    ficha(noCorte, corte);
    const int umSegundoAntes = cliente("FICHA UM SEGUNDO ANTES");
    ficha(umSegundoAntes, corte.addSecs(-1));

    // A set, because the order of the candidates is not part of the rule; ids from outside the
    // fixture are left out.
    QSet<int> candidatos;
    for (const int id : candidatosDesativacao(db(), corte, kAvulso))
        if (meus.contains(id))
            candidatos.insert(id);
    EXPECT_EQ(candidatos, (QSet<int> { cronogramaAntigo, tudoAntes, nada, umSegundoAntes }));
    // The equality above already implies this; the loop names the id of each client that was
    // wrongly chosen.
    for (const int mantido : { comFicha, comReconhecimento, comPPRA, comPCMSO, avulso, atual, novo, inativo, noCorte })
        EXPECT_FALSE(candidatos.contains(mantido)) << mantido;
}

// The callback receives the number done and the total after each client. Returning false cancels,
// and cancelling and throwing must both undo the clients already changed.
TEST_F(ListagemClientesTest, DeactivationIsAllOrNothing)
{
    const int a = cliente("IDLE A");
    const int b = cliente("IDLE B");
    const int c = cliente("IDLE C");
    // Three ids, so that a stop at the second leaves work both done and not done: 1 < 2 goes on, 2
    // < 2 is false and cancels.
    const QList<int> ids { a, b, c };

    // Esc after the second client: nothing changed.
    EXPECT_FALSE(desativa(db(), ids, [](int feitos, int) { return feitos < 2; }));
    for (const int id : ids)
        EXPECT_EQ(ativo(id), QStringLiteral("S"));
    // A failure in the middle: nothing changed, the failure reaches the caller.
    EXPECT_THROW(desativa(db(), ids,
                     [](int feitos, int) -> bool {
                         // Thrown when two clients have been processed. The caller must get this
                         // same DbError, not the false that stands for a cancellation.
                         if (feitos == 2)
                             throw zk::DbError(QStringLiteral("falha injetada"), QString());
                         return true;
                     }),
        zk::DbError);
    for (const int id : ids)
        EXPECT_EQ(ativo(id), QStringLiteral("S"));
    // Through to the end: every one of them.
    int ultimo = 0;
    // True is returned just for a complete run. The last call reports 3 of 3, which ultimo keeps
    // for the check after it.
    EXPECT_TRUE(desativa(db(), ids, [&](int feitos, int total) {
        ultimo = feitos;
        EXPECT_EQ(total, 3);
        return true;
    }));
    EXPECT_EQ(ultimo, 3);
    for (const int id : ids)
        EXPECT_EQ(ativo(id), QStringLiteral("N"));
}

// Five clients differ in the columns the filters read, and each case compares the complete list of
// names, so a client too many fails as well as one missing.
TEST_F(ListagemClientesTest, FiltersSelectTheirClients)
{
    // Client A has this city, while B shares the state GO but has no city, so the state and city
    // filters give different lists.
    ex(QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990101, 'GO', 'CIDADE TESTE')"));
    cliente("A COORD PADRAO",
        { { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "P" }, { "ESTADO", "GO" }, { "CIDADE", 990101 },
            { "GERAR_EVENTOS_DO_ESOCIAL", 1 } });
    cliente("B COORD ESPECIFICO",
        { { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "E" }, { "ESTADO", "GO" },
            { "ESOCIAL_ENVIAR_AO_GOVERNO", 1 } });
    // Registered at 14:30 on 20 May 2024, and the next client at midnight on the 21st: the pair
    // tests both ends of the date filters.
    cliente("C PARCERIA",
        { { "COORDENACAO_TIPO", 2 }, { "TIPO_MEDICO_COORDENADOR", "P" }, { "ESTADO", "SP" },
            { "ESOCIAL_ENVIAR_TOXICOLOGICO", 1 }, { "DATA_CADASTRO", QDateTime(QDate(2024, 5, 20), QTime(14, 30)) } });
    // Has no coordination type and is inactive, so a case that looks for this client must widen
    // the situation as well.
    cliente("D SEM TIPO",
        { { "ATIVO", "N" }, { "REGISTRO_CRM", 2 }, { "ESTADO", "SP" },
            { "DATA_CADASTRO", QDateTime(QDate(2024, 5, 21), QTime(0, 0)) } });
    // The eSocial flag is stored as 0 here, so the filter must look at the value and not just at
    // whether one is present.
    cliente("E NAO COORD", { { "COORDENACAO_TIPO", 3 }, { "GERAR_EVENTOS_DO_ESOCIAL", 0 } });

    // ajusta changes a default Filtros, so a case states only what differs from the default.
    struct Caso {
        const char* nome;
        std::function<void(Filtros&)> ajusta;
        QStringList esperados;
    };
    // The first case changes nothing and so fixes the default: active clients, by name. The state
    // typed with a quote must find nobody and raise no SQL error.
    const Caso casos[] = {
        { "ativos", [](Filtros&) {}, { "A COORD PADRAO", "B COORD ESPECIFICO", "C PARCERIA", "E NAO COORD" } },
        { "inativos", [](Filtros& f) { f.situacao = 1; }, { "D SEM TIPO" } },
        { "listagem", [](Filtros& f) { f.situacao = 2; },
            { "A COORD PADRAO", "B COORD ESPECIFICO", "C PARCERIA", "D SEM TIPO", "E NAO COORD" } },
        { "coordenados", [](Filtros& f) { f.tipoCliente = 0; }, { "A COORD PADRAO", "B COORD ESPECIFICO" } },
        { "parceria", [](Filtros& f) { f.tipoCliente = 1; }, { "C PARCERIA" } },
        { "nao informado",
            [](Filtros& f) {
                // The default situation would hide the inactive client D, and this case would come
                // out empty.
                f.situacao = 3;
                f.tipoCliente = 2;
            },
            { "D SEM TIPO" } },
        { "medico padrao", [](Filtros& f) { f.tipoMedico = 1; }, { "A COORD PADRAO" } },
        { "medico especifico", [](Filtros& f) { f.tipoMedico = 2; }, { "B COORD ESPECIFICO" } },
        { "estado", [](Filtros& f) { f.estado = QStringLiteral("GO"); }, { "A COORD PADRAO", "B COORD ESPECIFICO" } },
        { "estado digitado", [](Filtros& f) { f.estado = QStringLiteral("X'"); }, {} },
        { "cidade", [](Filtros& f) { f.cidade = 990101; }, { "A COORD PADRAO" } },
        { "a partir de",
            [](Filtros& f) {
                // The first day counts from midnight, so D at 00:00 on the 21st is in, while C at
                // 14:30 the day before is out.
                f.situacao = 3;
                f.dataInicial = QDate(2024, 5, 21);
            },
            { "D SEM TIPO" } },
        // The final day is included whole: a registration at 14:30 of it is listed.
        { "ate",
            [](Filtros& f) {
                // D, registered at the midnight that ends the final day, is already outside.
                f.situacao = 3;
                f.dataFinal = QDate(2024, 5, 20);
            },
            { "A COORD PADRAO", "B COORD ESPECIFICO", "C PARCERIA", "E NAO COORD" } },
        { "intervalo",
            [](Filtros& f) {
                // Both limits apply together: the clients with the 2020 default fall below the
                // range and D lies just above it.
                f.situacao = 3;
                f.dataInicial = QDate(2024, 5, 1);
                f.dataFinal = QDate(2024, 5, 20);
            },
            { "C PARCERIA" } },
        { "gera esocial", [](Filtros& f) { f.geraESocial = true; }, { "A COORD PADRAO" } },
        { "envia esocial", [](Filtros& f) { f.enviaESocial = true; }, { "B COORD ESPECIFICO" } },
        { "envia S-2221", [](Filtros& f) { f.enviaS2221 = true; }, { "C PARCERIA" } },
        { "registro CRM",
            [](Filtros& f) {
                f.situacao = 3;
                f.registroCRM = true;
            },
            { "D SEM TIPO" } },
    };
    for (const Caso& c : casos) {
        // A new filter for each case, so settings do not carry over from the one before.
        Filtros f;
        c.ajusta(f);
        EXPECT_EQ(nomes(f), c.esperados) << c.nome;
    }
    // The order column comes from the fixed list only.
    Filtros f;
    // An unknown order falls back to the company name instead of reaching the statement. Just the
    // text built by consulta is examined; it is not run here.
    f.ordem = QStringLiteral("RAZAO_SOCIAL; DELETE FROM CLIENTE");
    EXPECT_TRUE(consulta(f).sql.endsWith(QStringLiteral("ORDER BY C.RAZAO_SOCIAL")));
}

TEST_F(ListagemClientesTest, RowValuesCountsPhysicianAndContractDueDate)
{
    ex(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (990201, 'DR PADRAO', 'M')"));
    ex(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (990202, 'DR PROPRIO', 'M')"));
    const int padrao = cliente("COM PADRAO",
        { { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "P" }, { "CEP", "74000000" },
            { "CNPJ_CPF", "01234567890" } });
    // Type "E" takes the physician from the client's own row, type "P" from the context, so the
    // two must come out with different names.
    const int especifico = cliente("COM ESPECIFICO",
        { { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "E" }, { "ID_MEDICO_COORDENADOR", 990202 } });
    // Stored with the same coordination and physician type as the first client, so a different
    // result can come from its name alone.
    const int avulso
        = cliente(kAvulso.toUtf8().constData(), { { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "P" } });
    zktest::makeEmployee(db(), padrao);
    zktest::makeEmployee(db(), padrao);
    // Dismissed, so it must not count: two active employees plus the two that ficha creates give
    // 4, not 5.
    zktest::makeEmployee(db(), padrao, { { "DEMITIDO", "S" } });
    ficha(padrao, QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
    ficha(padrao, QDateTime(QDate(2024, 9, 3), QTime(8, 0)));
    // The latest end date is inserted second of three, so neither the first nor the last contract
    // gives the right answer by chance.
    for (const auto& [id, fim] : { std::pair { 990301, QDate(2026, 1, 31) }, std::pair { 990302, QDate(2027, 6, 30) },
             std::pair { 990303, QDate(2025, 3, 1) } })
        ex(QStringLiteral(
               "INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, DATA_FIM) VALUES (1, :I, :C, :F)"),
            { { "I", id }, { "C", padrao }, { "F", QDateTime(fim, QTime(0, 0)) } });

    const Contexto ctx { kAvulso, 990201 };
    const Linha p = linha(padrao, ctx);
    EXPECT_EQ(p.qtdFunc, 4); // the two, and the employee of each record
    // The dismissed employee is left out of the lives here, while the clean-up in LimpezaClientes
    // counts dismissed ones. The two numbers cannot replace each other.
    EXPECT_EQ(p.qtdVidas, 4);
    EXPECT_EQ(p.idMedicoCoordenador, 990201);
    EXPECT_EQ(p.medicoCoordenador, QStringLiteral("DR PADRAO"));
    EXPECT_EQ(p.cep, QStringLiteral("74000-000"));
    EXPECT_EQ(p.cnpjCpfFormatado, QStringLiteral("012.345.678-90"));
    EXPECT_EQ(p.dataUltimoAtendimento, QDate(2024, 9, 3));
    EXPECT_EQ(p.vencimentoContrato, QDate(2027, 6, 30));
    EXPECT_EQ(p.tipoCliente, QStringLiteral("(COO)-(PAD)"));

    const Linha e = linha(especifico, ctx);
    EXPECT_EQ(e.idMedicoCoordenador, 990202);
    EXPECT_EQ(e.medicoCoordenador, QStringLiteral("DR PROPRIO"));
    // Without a contract or record the dates stay invalid, which the sort and the texts have to
    // cope with.
    EXPECT_FALSE(e.vencimentoContrato.isValid());
    EXPECT_FALSE(e.dataUltimoAtendimento.isValid());
    EXPECT_EQ(e.cep, QStringLiteral("-"));

    const Linha a = linha(avulso, ctx);
    EXPECT_EQ(a.tipoCliente, QStringLiteral("(.)-(.)"));
    // The context does offer a default physician, but the walk-in client must not receive it.
    EXPECT_EQ(a.idMedicoCoordenador, 0);
    EXPECT_EQ(a.medicoCoordenador, QString());
}

// Works on rows built in memory, so each expected string can be checked by hand against base.
TEST_F(ListagemClientesTest, SortsDescendOnEveryKeyWithAnOrdering)
{
    const auto l = [](const char* nome, const char* setor, int vidas, QDate ficha, const char* holding = "") {
        Linha x;
        x.razaoSocial = QString::fromLatin1(nome);
        x.setorEconomico = QString::fromLatin1(setor);
        x.qtdVidas = vidas;
        x.dataUltimoAtendimento = ficha;
        x.descHolding = QString::fromLatin1(holding);
        return x;
    };
    // B and A tie on 5 lives and A has no last visit, which covers ties and missing dates.
    const QList<Linha> base { l("B", "S1", 5, QDate(2024, 1, 1), "H2"), l("A", "S2", 5, QDate(), "H1"),
        l("C", "S1", 9, QDate(2023, 1, 1), "H1"), l("D", "S2", 1, QDate(2025, 1, 1), "H2") };
    const auto nomes = [&](Agrupamento g, Ordem o) {
        // ordena sorts in place, so each call gets its own copy of base.
        QList<Linha> v = base;
        ordena(v, g, o);
        QString s;
        for (const Linha& x : v)
            s += x.razaoSocial;
        return s;
    };
    EXPECT_EQ(nomes(Agrupamento::Nenhum, Ordem::Nome), QStringLiteral("ABCD"));
    // C with 9 lives comes first and D with 1 last; the tie at 5 comes out as B before A, not in
    // ascending name order.
    EXPECT_EQ(nomes(Agrupamento::Nenhum, Ordem::Vidas), QStringLiteral("CBAD"));
    // Newest first: D 2025, B 2024, C 2023, and A without a date at the end.
    EXPECT_EQ(nomes(Agrupamento::Nenhum, Ordem::UltimaFicha), QStringLiteral("DBCA"));
    EXPECT_EQ(nomes(Agrupamento::SetorEconomico, Ordem::Nome), QStringLiteral("BCAD"));
    // Sorting by lives also turns the sectors round: S2 with A 5 and D 1 comes before S1 with C 9
    // and B 5, whereas the name order above starts with S1.
    EXPECT_EQ(nomes(Agrupamento::SetorEconomico, Ordem::Vidas), QStringLiteral("ADCB"));
    EXPECT_EQ(nomes(Agrupamento::SetorEconomico, Ordem::UltimaFicha), QStringLiteral("DABC"));
    // Grouped by holding, the lives do not decide: H1 comes first, and in it A with 5 stands
    // before C with 9.
    EXPECT_EQ(nomes(Agrupamento::Holding, Ordem::Vidas), QStringLiteral("ACBD"));
}

TEST_F(ListagemClientesTest, SpreadsheetRowsOfClientsAndEmployees)
{
    const int avulso = cliente(kAvulso.toUtf8().constData(), { { "FANTASIA", "BALCAO" } });
    const QStringList titulos = titulosPlanilhaClientes();
    // ASSERT, because the fixed positions read below need the full width. Titles and rows are
    // built by separate functions, so both are checked for 33 columns and must change together.
    ASSERT_EQ(titulos.size(), 33);
    EXPECT_EQ(titulos.first(), QStringLiteral("IdCliente"));
    EXPECT_EQ(titulos[3], QStringLiteral("Fantasia"));
    EXPECT_EQ(titulos.last(), QStringLiteral("Data Ultimo Atendimento"));
    const QList<QStringList> linhasPlanilha = planilhaClientes({ linha(avulso) });
    ASSERT_EQ(linhasPlanilha.size(), 1);
    ASSERT_EQ(linhasPlanilha[0].size(), 33);
    EXPECT_EQ(linhasPlanilha[0][3], QStringLiteral("BALCAO"));
    EXPECT_EQ(linhasPlanilha[0][27], QStringLiteral("(.)-(.)"));

    const int cli = cliente("COM EMPREGADOS");
    const int outro = cliente("OUTRO");
    const int setor = zktest::makeSector(db(), cli, { { "DESCRICAO", "PRODUCAO" } });
    const int funcao = zktest::makeFunction(db(), cli, { { "DESCRICAO", "OPERADOR" } });
    // Shared by the employees below, who therefore have a valid sector and function unless a case
    // replaces one.
    const zktest::Campos com { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } };
    auto campos = [&](const char* nome, zktest::Campos extra = {}) {
        zktest::Campos c = com;
        c.insert(QStringLiteral("NOME"), QString::fromLatin1(nome));
        // The extra fields go in last and so override the shared ones, which is how an employee
        // loses a valid sector or function.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            c.insert(it.key(), it.value());
        return c;
    };
    // ZECA is created before ANA, so the expected order cannot come from the order of insertion.
    zktest::makeEmployee(db(), cli, campos("ZECA", { { "CPF", "01234567890" } }));
    zktest::makeEmployee(db(), cli, campos("ANA", { { "DATA_ADMISSAO", QDateTime(QDate(2020, 2, 1), QTime(0, 0)) } }));
    zktest::makeEmployee(db(), cli, campos("DEMITIDA", { { "DEMITIDO", "S" } }));
    // No sector here, and in the next one a function code that is not registered: either is enough
    // to leave the employee out of the sheet.
    zktest::makeEmployee(db(), cli, campos("SEM SETOR", { { "CODIGO_SETOR", QVariant() } }));
    zktest::makeEmployee(db(), cli, campos("SEM FUNCAO", { { "CODIGO_FUNCAO", 999999 } }));
    // Carries the sector and function codes of the first client, so it can be kept out only by the
    // client it belongs to.
    zktest::makeEmployee(db(), outro, campos("DE OUTRO CLIENTE"));

    EXPECT_EQ(titulosPlanilhaEmpregados().size(), 12);
    const QList<QStringList> emp = planilhaEmpregados(db(), cli);
    // Of the first client's five employees just ANA and ZECA are active with both a sector and a
    // function.
    ASSERT_EQ(emp.size(), 2);
    EXPECT_EQ(emp[0][0], QStringLiteral("ANA"));
    EXPECT_EQ(emp[0][1], QStringLiteral("OPERADOR"));
    EXPECT_EQ(emp[0][2], QStringLiteral("PRODUCAO"));
    // The test does not set this date; it comes from the defaults of makeEmployee and changes with
    // them.
    EXPECT_EQ(emp[0][3], QStringLiteral("12/04/1985"));
    EXPECT_EQ(emp[0][8], QStringLiteral("01/02/2020"));
    EXPECT_EQ(emp[1][0], QStringLiteral("ZECA"));
    // The CPF goes out as stored, without the mask that the client listing applies.
    EXPECT_EQ(emp[1][9], QStringLiteral("01234567890"));
}
