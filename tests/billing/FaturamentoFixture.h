/*
 * Builds the rows a billing run reads, runs it and hands back its tables, so that a test states
 * only what differs from a plain March 2024 case. SetUp stores the walk-in client and the exam
 * prices. A test then builds parents before children (client, employee, record, exam, or client,
 * contract, service, receivable), since each builder takes its parent's id. Most rows are written
 * by direct SQL or the make helpers, but separate entries go through the billing module's own
 * functions. roda() reads the database as it stands, so rows added after a run count only in the
 * next one.
 */
#pragma once
// Fixture of the billing run tests: a fresh database per test, small
// builders for the rows a run reads (clients, employees, records and their
// exams, the catalogue, contracts, receivables, separate entries) and the
// options of a run over March 2024 for "Todos".

#include "billing/Faturamento.h"
#include "billing/LancamentosParte.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace zktest {

// Default dates fall on 10 March 2024 at 09:00, inside the period of opcoes(), so a row built
// without a date is in range. Tests of the period's edges pass their own dates.
class FaturamentoTest : public DbTest {
protected:
    // SetUp's client row and contexto() both use this id with the name "AVULSO". Change them
    // together, or the run is told of a walk-in client that the database does not hold.
    static constexpr int kAvulso = 20; // the walk-in client ("AVULSO")

    void SetUp() override
    {
        DbTest::SetUp();
        cliente(kAvulso, QStringLiteral("AVULSO"));
        // The catalogue's prices (the clinical rows exist; they get values).
        for (const auto& [serv, cod, venda, custo, desc] :
            std::initializer_list<std::tuple<const char*, const char*, double, double, const char*>> {
                { "PCMSO", "ADM", 90, 35, "ADMISSIONAL" }, { "PCMSO", "PER", 80, 30, "PERIÓDICO" },
                { "PCMSO", "AVA", 70, 20, "AVALIAÇÃO CLÍNICA" }, { "PCMSO", "EXA", 55, 15, "EXAME REPETIDO" },
                { "COMPLEMENT", "AUD", 40, 10, "AUDIOMETRIA" }, { "COMPLEMENT", "HEM", 25, 5, "HEMOGRAMA" },
                { "COMPLEMENT", "GLI", 0.01, 0, "GLICEMIA" } })
            catalogo(serv, cod, venda, custo, desc);
    }

    void sql(const QString& s, const zk::data::Params& p = {}) { zk::data::Sql::exec(db(), s, p); }
    // The column name is pasted into the statement because SQL cannot bind an identifier; only the
    // value is bound. There is no WHERE, so the setting changes in every row of the table.
    void parametro(const QString& coluna, const QVariant& v)
    {
        sql(QStringLiteral("UPDATE PARAMETROS_GERAIS SET %1 = :V").arg(coluna), { { QStringLiteral("V"), v } });
    }
    // The year is fixed at 2024. em(1, 4) is the first day after the usual period, and em(31, 3,
    // QTime(23, 59, 30)) is still inside it.
    static QDateTime em(int dia, int mes = 3, const QTime& hora = QTime(9, 0))
    {
        return QDateTime(QDate(2024, mes, dia), hora);
    }

    // MATCHING on company, service and code makes a repeated call overwrite the price instead of
    // adding a row. SetUp can therefore price existing exams, and a test can add a new one such as
    // "RX". Codes are read as Latin-1 and must stay plain ASCII; descriptions are UTF-8 because
    // they carry accents.
    void catalogo(const char* serv, const char* cod, double venda, double custo, const char* desc)
    {
        sql(QStringLiteral(
                "UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, VALOR_CUSTO, "
                "OBS, DESCRICAO) VALUES (1, :S, :C, :V, :K, '.', :D) MATCHING (ID_EMPRESA, CODIGO_SERVICO, CODIGO)"),
            { { QStringLiteral("S"), QString::fromLatin1(serv) }, { QStringLiteral("C"), QString::fromLatin1(cod) },
                { QStringLiteral("V"), venda }, { QStringLiteral("K"), custo },
                { QStringLiteral("D"), QString::fromUtf8(desc) } });
    }
    // The fields in `extra` are merged in after the two basic ones; tests use it for holding,
    // representative, CNPJ or CEP.
    int cliente(int id, const QString& razao, const Campos& extra = {})
    {
        Campos p { { QStringLiteral("ID_CLIENTE"), id }, { QStringLiteral("RAZAO_SOCIAL"), razao } };
        p.insert(extra);
        return makeClient(db(), p);
    }
    // Employees share the name "FULANO" unless told otherwise, so tell them apart by the returned
    // id or pass a name.
    int empregado(int idCliente, const QString& nome = QStringLiteral("FULANO"), const Campos& extra = {})
    {
        Campos p { { QStringLiteral("NOME"), nome } };
        p.insert(extra);
        return makeEmployee(db(), idCliente, p);
    }
    // A record of the employee, dated `data`, of kind `tipo`.
    int ficha(int idEmpregado, const QString& tipo, const QDateTime& data = em(10), const Campos& extra = {})
    {
        Campos p { { QStringLiteral("TIPO_EXAME"), tipo }, { QStringLiteral("DATA_EXAME"), data } };
        p.insert(extra);
        return makeRecord(db(), idEmpregado, p);
    }
    // The exam has its own scheduling date, apart from the record's. An exam set for 1 April on a
    // record of 10 March stays out of a March run.
    void exame(int idFicha, const char* codigo, const QDateTime& marcacao = em(10),
        const QVariant& resultado = QStringLiteral("N"))
    {
        sql(QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                           "VALUES (:F, :E, :D, :R)"),
            { { QStringLiteral("F"), idFicha }, { QStringLiteral("E"), QString::fromLatin1(codigo) },
                { QStringLiteral("D"), marcacao }, { QStringLiteral("R"), resultado } });
    }
    // The caller picks the contract id; servico(), item() and receber() must be given the same
    // one.
    void contrato(int id, int idCliente)
    {
        sql(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, :I, :C)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("C"), idCliente } });
    }
    // By default the service has no fixed value, a null ENTRADA and zero instalments.
    void servico(int contrato, const char* serv, double fixo = 0, const QVariant& entrada = {}, int qtdParc = 0)
    {
        sql(QStringLiteral("INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, VALOR_FIXO, "
                           "ENTRADA, QTD_PARC) VALUES (1, :C, :S, :F, :E, :Q)"),
            { { QStringLiteral("C"), contrato }, { QStringLiteral("S"), QString::fromLatin1(serv) },
                { QStringLiteral("F"), fixo }, { QStringLiteral("E"), entrada }, { QStringLiteral("Q"), qtdParc } });
    }
    // Gives the contract its own price for an exam: with 60 here for "PER", that client is billed
    // 60 and not the catalogue's 80.
    void item(int contrato, const char* serv, const char* codigo, double v)
    {
        sql(QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, CODIGO, VALOR) "
                           "VALUES (1, :C, :S, :K, :V)"),
            { { QStringLiteral("C"), contrato }, { QStringLiteral("S"), QString::fromLatin1(serv) },
                { QStringLiteral("K"), QString::fromLatin1(codigo) }, { QStringLiteral("V"), v } });
    }
    // `parcela` is stored as given and counts from 0, the down payment's place. CODIGO comes from
    // the sequence, so repeated calls for one contract and service do not clash.
    void receber(int idCliente, int contrato, const char* serv, int parcela, const QDateTime& vencimento, double valor,
        const QVariant& entrada = QStringLiteral("N"), const QVariant& avista = QStringLiteral("N"))
    {
        sql(QStringLiteral("INSERT INTO RECEBER (ID_CLIENTE, ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, CODIGO, "
                           "NUMERO_PARCELA, DATA_VENCIMENTO, VALOR, ENTRADA, AVISTA) VALUES (:CLI, 1, :CON, :S, "
                           "NEXT VALUE FOR CODIGO_RECEBER, :N, :D, :V, :E, :A)"),
            { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("CON"), contrato },
                { QStringLiteral("S"), QString::fromLatin1(serv) }, { QStringLiteral("N"), parcela },
                { QStringLiteral("D"), vencimento }, { QStringLiteral("V"), valor }, { QStringLiteral("E"), entrada },
                { QStringLiteral("A"), avista } });
    }
    // Separate entries as the entry screen stores them.
    int parte(const QVariant& idCliente, const QDateTime& data, const QString& nome)
    {
        // The client is a QVariant so that a null can be stored, giving an entry without a client.
        // The returned id is what itemParte() needs.
        return Faturamento::gravaLancamento(db(),
            { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("DATA_LANCAMENTO"), data },
                { QStringLiteral("NOME"), nome } },
            true);
    }
    void itemParte(int idParte, int quant, double unit, const QString& desc)
    {
        // Unit price and total both derive from this one Moeda value, so the two stored columns
        // agree: 2 at 50 gives a total of 100.
        const Moeda u = Moeda::fromDouble(unit);
        Faturamento::gravaItemLancamento(db(),
            { { QStringLiteral("ID_CODIGO"), idParte }, { QStringLiteral("UN"), QStringLiteral("UN") },
                { QStringLiteral("QUANT"), quant }, { QStringLiteral("VLR_UNIT"), u.toDouble() },
                { QStringLiteral("VLR_TOTAL"), Faturamento::totalItem(quant, u).toDouble() },
                { QStringLiteral("DESCRICAO"), desc } },
            true);
    }

    // Sets the dates only. What a test wants billed beyond the defaults, such as instalments or
    // separate entries, it must switch on itself.
    static Faturamento::OpcoesFaturamento opcoes()
    {
        Faturamento::OpcoesFaturamento o;
        o.dataInicial = QDate(2024, 3, 1);
        o.dataFinal = QDate(2024, 3, 31);
        return o;
    }
    Faturamento::Contexto contexto() const { return { 1, kAvulso, QStringLiteral("AVULSO") }; }
    Faturamento::Resultado roda(const Faturamento::OpcoesFaturamento& o)
    {
        return Faturamento::fatura(db(), contexto(), o);
    }
    // The lines of one record.
    static std::vector<Faturamento::LinhaFatura> linhasDa(const Faturamento::Resultado& r, int idFicha)
    {
        // Copies, in table order, so they outlive the result; empty when the record was not
        // billed.
        std::vector<Faturamento::LinhaFatura> v;
        std::copy_if(r.tabelas.mdTemp.begin(), r.tabelas.mdTemp.end(), std::back_inserter(v),
            [&](const Faturamento::LinhaFatura& l) { return l.ID_FICHA == idFicha; });
        return v;
    }
    static Moeda reais(double v) { return Moeda::fromDouble(v); }

    // Being a member, it is built before SetUp and destroyed after TearDown, and so spans the
    // whole test.
    InstalacaoGuard instalacao;
};

} // namespace zktest
