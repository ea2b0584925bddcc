// The eSocial engine's share of an event run: 1,000 S-2220 TX2 texts (one
// per employee, two exams each) converted to event XML and validated against
// the S-1.3 schema, then the same signed with an A1 certificate. The
// certificate is a throw-away one made at start (not timed). Beside the
// conversion, its reference: libxml2 alone building the same elements of the
// same events and validating them with the same parsed schema.
//
// The database's share: 1,000 S-2220 event rows built from their medical
// records (five exams each) and validated, and the initial S-2240 run of a
// client of 5,000 employees with three agents each in their group.

#include "BancoBench.h"
#include "MainBench.h"
#include "esocial/GeraS2220.h"
#include "esocial/GeraS2240.h"
#include "esocial/ValidaESocial.h"
#include "esocial/engine/GeradorEvento.h"
#include "esocial/engine/Leiaute.h"
#include "esocial/engine/MotorESocial.h"
#include "esocial/engine/Xml.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/CertificadosTeste.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTextos = 1000;

QString cpfDe(int i)
{
    return QStringLiteral("%1").arg(10000000000LL + i * 7919LL, 11, 10, QChar(u'0'));
}

QString tx2(int i)
{
    const QString cpf = cpfDe(i);
    return QStringLiteral(
        "INCLUIRS2220\r\nindRetif_4=1\r\ntpAmb_6=2\r\nprocEmi_7=1\r\nverProc_8=ZORVIK 10.0.0.1\r\ntpInsc_10=1\r\n"
        "nrInsc_11=12345678\r\ncpfTrab_13=%1\r\nmatricula_14=MAT-%2\r\ntpExameOcup_17=1\r\ndtAso_19=2026-03-10\r\n"
        "resAso_20=1\r\nnmMed_30=Dra. Ana Souza\r\nnrCRM_33=12345\r\nufCRM_34=SP\r\ncpfResp_36=98765432100\r\n"
        "nmResp_37=Dr. Carlos Lima\r\nnrCRM_38=54321\r\nufCRM_39=SP\r\nINCLUIREXAME_60\r\ndtExm_21=2026-03-10\r\n"
        "procRealizado_22=0295\r\nobsProc_23=Exame clinico\r\nordExame_25=2\r\nindResult_28=1\r\nSALVAREXAME_60\r\n"
        "INCLUIREXAME_60\r\ndtExm_21=2026-03-09\r\nprocRealizado_22=0281\r\nindResult_28=1\r\nSALVAREXAME_60\r\n"
        "SALVARS2220\r\n")
        .arg(cpf)
        .arg(i);
}

void BM_MilEventosS2220GeradosValidadosEAssinados(benchmark::State& state)
{
    const zktest::AutoridadeTeste ac;
    const QByteArray senha = QByteArrayLiteral("bench");
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::sourceDir() + QStringLiteral("/esocial");
    motor.defineCertificados({ { QStringLiteral("A1"), ac.emite({}).pkcs12(senha), senha } });
    QStringList textos;
    for (int i = 0; i < kTextos; ++i)
        textos << tx2(i);
    motor.assinarEvento(motor.gerarXmlPorTx2(textos.first())); // schemas parsed once, before timing
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& t : std::as_const(textos))
            bytes += motor.assinarEvento(motor.gerarXmlPorTx2(t)).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * textos.size());
}
BENCHMARK(BM_MilEventosS2220GeradosValidadosEAssinados)->Unit(benchmark::kMillisecond)->Iterations(3);

// The conversion alone: the TX2 read, its elements built in schema order,
// the Id, the schema's validation and the UTF-8 text.
void BM_MilEventosS2220GeradosEValidados(benchmark::State& state)
{
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::sourceDir() + QStringLiteral("/esocial");
    // The caller's clock, read once: the reference is handed its Ids.
    const QDateTime quando(QDate(2026, 3, 10), QTime(9, 0));
    motor.relogio = [quando] { return quando; };
    QStringList textos;
    for (int i = 0; i < kTextos; ++i)
        textos << tx2(i);
    motor.gerarXmlPorTx2(textos.first(), 1); // the schema parsed once, before timing
    for (auto _ : state) {
        qint64 bytes = 0;
        for (int i = 0; i < kTextos; ++i)
            bytes += motor.gerarXmlPorTx2(textos[i], i + 1).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kTextos);
}
BENCHMARK(BM_MilEventosS2220GeradosEValidados)->Unit(benchmark::kMillisecond)->Iterations(20);

// What changes from one event to the next, already as UTF-8.
struct EventoReferencia {
    QByteArray id;
    QByteArray cpf;
    QByteArray matricula;
};

// The event's document by libxml2's own calls, validated by the parsed
// schema and written out. The schema's only complaint is the signature the
// event gets later; any other fails the run.
QByteArray xmlReferencia(const xmlSchema* esquema, const QByteArray& ns, const EventoReferencia& e)
{
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr raiz = xmlNewNode(nullptr, BAD_CAST "eSocial");
    xmlNsPtr n = xmlNewNs(raiz, BAD_CAST ns.constData(), nullptr);
    xmlSetNs(raiz, n);
    xmlDocSetRootElement(doc, raiz);
    const auto no = [n](xmlNodePtr pai, const char* nome) { return xmlNewChild(pai, n, BAD_CAST nome, nullptr); };
    const auto folha
        = [n](xmlNodePtr pai, const char* nome, const char* v) { xmlNewTextChild(pai, n, BAD_CAST nome, BAD_CAST v); };
    xmlNodePtr evt = no(raiz, "evtMonit");
    xmlNewProp(evt, BAD_CAST "Id", BAD_CAST e.id.constData());
    xmlNodePtr ideEvento = no(evt, "ideEvento");
    folha(ideEvento, "indRetif", "1");
    folha(ideEvento, "tpAmb", "2");
    folha(ideEvento, "procEmi", "1");
    folha(ideEvento, "verProc", "ZORVIK 10.0.0.1");
    xmlNodePtr ideEmpregador = no(evt, "ideEmpregador");
    folha(ideEmpregador, "tpInsc", "1");
    folha(ideEmpregador, "nrInsc", "12345678");
    xmlNodePtr ideVinculo = no(evt, "ideVinculo");
    folha(ideVinculo, "cpfTrab", e.cpf.constData());
    folha(ideVinculo, "matricula", e.matricula.constData());
    xmlNodePtr exMedOcup = no(evt, "exMedOcup");
    folha(exMedOcup, "tpExameOcup", "1");
    xmlNodePtr aso = no(exMedOcup, "aso");
    folha(aso, "dtAso", "2026-03-10");
    folha(aso, "resAso", "1");
    xmlNodePtr exame = no(aso, "exame");
    folha(exame, "dtExm", "2026-03-10");
    folha(exame, "procRealizado", "0295");
    folha(exame, "obsProc", "Exame clinico");
    folha(exame, "ordExame", "2");
    folha(exame, "indResult", "1");
    exame = no(aso, "exame");
    folha(exame, "dtExm", "2026-03-09");
    folha(exame, "procRealizado", "0281");
    folha(exame, "indResult", "1");
    xmlNodePtr medico = no(aso, "medico");
    folha(medico, "nmMed", "Dra. Ana Souza");
    folha(medico, "nrCRM", "12345");
    folha(medico, "ufCRM", "SP");
    xmlNodePtr resp = no(exMedOcup, "respMonit");
    folha(resp, "cpfResp", "98765432100");
    folha(resp, "nmResp", "Dr. Carlos Lima");
    folha(resp, "nrCRM", "54321");
    folha(resp, "ufCRM", "SP");

    int erros = 0;
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(const_cast<xmlSchemaPtr>(esquema));
    xmlSchemaSetValidStructuredErrors(
        vc, [](void* c, xmlErrorPtr) { ++*static_cast<int*>(c); }, &erros);
    xmlSchemaValidateDoc(vc, doc);
    xmlSchemaFreeValidCtxt(vc);
    QByteArray r;
    if (erros == 1) {
        xmlChar* buf = nullptr;
        int tam = 0;
        xmlDocDumpFormatMemoryEnc(doc, &buf, &tam, "UTF-8", 0);
        r = QByteArray(reinterpret_cast<const char*>(buf), tam);
        xmlFree(buf);
    }
    xmlFreeDoc(doc);
    return r;
}

void BM_Referencia_MilEventosS2220NaLibxml2(benchmark::State& state)
{
    using namespace zk::esocial;
    const QDateTime quando(QDate(2026, 3, 10), QTime(9, 0));
    const Leiaute& l = leiaute(versaoManualPadrao());
    const xmlSchema* s
        = esquema(zktest::sourceDir() + QStringLiteral("/esocial/") + l.pasta + QStringLiteral("/evtMonit.xsd"));
    const QByteArray ns = l.namespaceEvento(QStringLiteral("evtMonit")).toUtf8();
    std::vector<EventoReferencia> eventos;
    for (int i = 0; i < kTextos; ++i)
        eventos.push_back({ geraIdEvento(1, QStringLiteral("12345678"), quando, i + 1).toUtf8(), cpfDe(i).toUtf8(),
            QStringLiteral("MAT-%1").arg(i).toUtf8() });
    // Both do the same work: the same text for the same event.
    MotorESocial motor;
    motor.pastaEsquemas = zktest::sourceDir() + QStringLiteral("/esocial");
    motor.relogio = [quando] { return quando; };
    for (int i : { 0, kTextos - 1 })
        if (motor.gerarXmlPorTx2(tx2(i), i + 1) != xmlReferencia(s, ns, eventos[size_t(i)])) {
            state.SkipWithError("the reference's XML differs from the engine's");
            return;
        }
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const EventoReferencia& e : eventos)
            bytes += xmlReferencia(s, ns, e).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kTextos);
}
BENCHMARK(BM_Referencia_MilEventosS2220NaLibxml2)->Unit(benchmark::kMillisecond)->Iterations(20);

// A client with its sector, function, group of three agents, two
// professionals, and `empregados` employees with one periodic record of five
// exams each.
struct Banco : zkbench::BancoTemporario {
    explicit Banco(int empregados, bool fichas)
        : BancoTemporario(QStringLiteral("ESOCIAL.FDB"), QStringLiteral("bench_esocial"))
    {
        using namespace zk::data;
        Transaction t(conn);
        auto x = [&](const QString& sql, const Params& ps = {}) { Sql::exec(conn, sql, ps); };
        x(QStringLiteral(
            "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, CNPJ_CPF, TPINSC) VALUES (1, 'CLIENTE', 'S', "
            "'11222333000181', 1)"));
        x(QStringLiteral(
            "INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO, LOCALAMB, TPINSC, NRINSC) VALUES (1, 1, "
            "'PRODUÇÃO', 1, 1, '11222333000181')"));
        x(QStringLiteral(
            "INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO, ATIVIDADES_DESENVOLVIDAS) VALUES (1, 1, "
            "'OPERADOR', 'Opera a prensa.')"));
        x(QStringLiteral(
            "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE) VALUES (1, 1, 1, 2026)"));
        x(QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (1, 1)"));
        int agente = 1;
        for (const char* cod : { "01.01.001", "02.01.001", "05.01.001" })
            x(QStringLiteral(
                  "INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, COD_ESOCIALTABELA24, EPI_UTILIZA, "
                  "EPI_EFICAZ) VALUES (:I, 1, :C, '2', 'S')"),
                { { QStringLiteral("I"), agente++ }, { QStringLiteral("C"), QString::fromLatin1(cod) } });
        for (int m = 1; m <= 2; ++m) {
            x(QStringLiteral(
                  "INSERT INTO MEDICO (ID_MEDICO, NOME, RESPREG_CPFRESP, RESPREG_IDEOC, RESPREG_NROC, RESPREG_UFOC) "
                  "VALUES (:M, 'DR. TESTE', '52998224725', '1', '12345', 'SP')"),
                { { QStringLiteral("M"), m } });
            x(QStringLiteral("INSERT INTO PPRA_RESP_REG_AMB (ID_CLIENTE, ID_PPRA, ID_RESP) VALUES (1, 1, :M)"),
                { { QStringLiteral("M"), m } });
        }
        const char* exames[] = { "AUD", "HMG", "GLI", "RXT", "ECG" };
        const char* codigos[] = { "0281", "0693", "0530", "0704", "0310" };
        for (int i = 0; i < 5; ++i)
            x(QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                             "CODIGO_ESOCIAL_TABELA_27) VALUES (1, 'COMPL', :C, '-', :C, :T)"),
                { { QStringLiteral("C"), QString::fromLatin1(exames[i]) },
                    { QStringLiteral("T"), QString::fromLatin1(codigos[i]) } });
        QSqlQuery emp(conn.db()), fic(conn.db()), exa(conn.db());
        emp.prepare(
            QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CPF, CATEGORIA_TRABALHADOR, CODIGO_SETOR, "
                           "CODIGO_FUNCAO, DATA_ADMISSAO) VALUES (1, ?, ?, '52998224725', '101', 1, 1, ?)"));
        fic.prepare(
            QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, "
                           "SITUACAO, ID_SETOR, ID_FUNCAO, ID_MEDICO_EXAMINADOR, ID_MEDICO_COORDENADOR_PCMSO) VALUES "
                           "(?, 1, ?, '1', ?, 'A', 1, 1, 1, 2)"));
        exa.prepare(
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES "
                           "(?, ?, ?, 'N')"));
        const QDateTime quando(QDate(2026, 3, 10), QTime(0, 0));
        for (int e = 1; e <= empregados; ++e) {
            emp.addBindValue(e);
            emp.addBindValue(QStringLiteral("EMPREGADO %1").arg(e, 5, 10, QChar(u'0')));
            emp.addBindValue(QDateTime(QDate(2020, 1, 6), QTime(0, 0)));
            emp.exec();
            if (!fichas)
                continue;
            fic.addBindValue(e);
            fic.addBindValue(e);
            fic.addBindValue(quando);
            fic.exec();
            for (const char* ex : exames) {
                exa.addBindValue(e);
                exa.addBindValue(QString::fromLatin1(ex));
                exa.addBindValue(quando);
                exa.exec();
            }
        }
        t.commit();
    }
};

void BM_MilEventosS2220ConstruidosEValidados(benchmark::State& state)
{
    Banco b(1000, true);
    for (auto _ : state) {
        // The panel's batch over the client's records, then the validation
        // of each event with its verdict written, as the panel does, in one
        // unit of work.
        eSocial::LancaEventosS2220(b.conn, 1, QDate(2026, 1, 1), 2);
        zk::data::Transaction t(b.conn);
        int validos = 0;
        for (const QSqlRecord& r : zk::data::Sql::rows(b.conn,
                 QStringLiteral(
                     "SELECT ID_EVENTO, ID_EMPREGADO, ID_FICHA_MEDICA FROM ES1_EVENTOS_S_2220 WHERE ID_CLIENTE = 1"))) {
            const eSocial::Verdito v = eSocial::Valida_eSocial_S2220(
                b.conn, r.value(0).toInt(), 1, r.value(1).toInt(), r.value(2).toInt(), 2026);
            zk::data::Sql::exec(b.conn,
                QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET VALIDADO = :V, SITUACAO = :S, MOTIVO_INVALIDACAO = :M "
                               "WHERE ID_EVENTO = :E"),
                { { QStringLiteral("V"), v.valido ? QStringLiteral("S") : QStringLiteral("N") },
                    { QStringLiteral("S"),
                        v.valido ? QStringLiteral("XML A GERAR") : QStringLiteral("DADOS INVÁLIDOS") },
                    { QStringLiteral("M"), v.mensagens.join(u'\n') }, { QStringLiteral("E"), r.value(0) } });
            validos += v.valido ? 1 : 0;
        }
        t.commit();
        benchmark::DoNotOptimize(validos);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MilEventosS2220ConstruidosEValidados)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_S2240InicialCincoMilEmpregados(benchmark::State& state)
{
    Banco b(5000, false);
    eSocial::ContextoS2240 ctx;
    ctx.anoBase = 2026;
    ctx.inicioObrigacoes = QDate(2021, 10, 13);
    for (auto _ : state) {
        eSocial::ResultadoS2240 r;
        benchmark::DoNotOptimize(eSocial::Gera_Evento_S2240(b.conn, 1, eSocial::kInicial, 0, 0, QDate(), ctx, r));
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_S2240InicialCincoMilEmpregados)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

ZK_BENCH_MAIN
