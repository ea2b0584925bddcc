// The eSocial engine's share of an event run: 1,000 S-2220 TX2 texts (one
// per employee, two exams each) converted to event XML and validated against
// the S-1.3 schema, then the same signed with an A1 certificate. The
// certificate is a throw-away one made at start (not timed). Beside the
// conversion, its reference: libxml2 alone building the same elements of the
// same events and validating them with the same parsed schema.
//
// The database's share: 1,000 S-2220 event rows built from their medical
// records (five exams each) and validated, and the initial S-2240 run of a
// client of 5,000 employees with three agents each in their group, beside
// its reference: the same rows written by a few reads and plain INSERTs in one
// transaction, checked equal to the run's before it is timed.

#include "BancoBench.h"
#include "MainBench.h"
#include "esocial/EventosESocial.h"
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
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

// Times the event engine and the database runs, and pairs two of them with a hand-written
// reference that does the same job by plainer means. The engine benchmarks feed generated TX2
// texts to MotorESocial; xmlReferencia builds the same documents by libxml2 calls. The database
// benchmarks each construct their own Banco, since they write to it, and ReferenciaS2240 rewrites
// the rows that Gera_Evento_S2240 left. A reference is compared with the product before its loop
// starts, and a difference skips the timing. The fixed values in tx2, xmlReferencia, Banco and
// contextoS2240 therefore depend on one another.
constexpr int kTextos = 1000;

// Gives a distinct eleven-digit number for each i: 0 gives 10000000000 and 999 gives 10007911081.
// The TX2 text and the reference event both take it from here, so they carry the same cpfTrab.
QString cpfDe(int i)
{
    return QStringLiteral("%1").arg(10000000000LL + i * 7919LL, 11, 10, QChar(u'0'));
}

// Each INCLUIREXAME_60 to SALVAREXAME_60 block is one exam. The CPF holds digits only, so the
// second arg() finds just the MAT- marker left to fill; i = 7 gives CPF 10000055433 and MAT-7.
// xmlReferencia repeats the other values as literals.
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
        // The XML goes straight from generation to signing, and the summed sizes keep the work
        // from being optimized away.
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
    // With the clock fixed and one employer in all texts, the Id varies only with the sequence
    // number, so the output repeats from pass to pass.
    motor.relogio = [quando] { return quando; };
    QStringList textos;
    for (int i = 0; i < kTextos; ++i)
        textos << tx2(i);
    motor.gerarXmlPorTx2(textos.first(), 1); // the schema parsed once, before timing
    for (auto _ : state) {
        qint64 bytes = 0;
        // The sequence number starts at 1 while the texts start at 0. The reference passes the
        // same i + 1 to geraIdEvento, which makes the Ids agree.
        for (int i = 0; i < kTextos; ++i)
            bytes += motor.gerarXmlPorTx2(textos[i], i + 1).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kTextos);
}
BENCHMARK(BM_MilEventosS2220GeradosEValidados)->Unit(benchmark::kMillisecond)->Iterations(20);

// What changes from one event to the next, already as UTF-8.
struct EventoReferencia {
    // The fields are held as QByteArray because constData() is null-terminated, which libxml2's
    // string arguments need.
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
    // One namespace declaration on the root serves the whole document: the two helpers below pass
    // n for every child, so no element declares it again.
    xmlNsPtr n = xmlNewNs(raiz, BAD_CAST ns.constData(), nullptr);
    xmlSetNs(raiz, n);
    xmlDocSetRootElement(doc, raiz);
    const auto no = [n](xmlNodePtr pai, const char* nome) { return xmlNewChild(pai, n, BAD_CAST nome, nullptr); };
    // xmlNewTextChild escapes characters such as & in the value, whereas the content argument of
    // xmlNewChild may hold entity references. That is why leaves with text have a helper of their
    // own.
    const auto folha
        = [n](xmlNodePtr pai, const char* nome, const char* v) { xmlNewTextChild(pai, n, BAD_CAST nome, BAD_CAST v); };
    // Children are appended in call order and the schema checks that order, so these calls cannot
    // be rearranged freely. The order is not that of the TX2 text, where the doctor's fields come
    // before the exams.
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
    // The variable is reused for the second exam, which has no obsProc or ordExame, just as in the
    // second TX2 block.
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
    // The cast is needed because libxml2 takes a non-const schema pointer. The context is made and
    // freed per document, while the schema belongs to the caller and is not freed here.
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(const_cast<xmlSchemaPtr>(esquema));
    // The callback gets the address of erros as its context and counts each reported error; the
    // message itself is dropped.
    xmlSchemaSetValidStructuredErrors(
        vc, [](void* c, xmlErrorPtr) { ++*static_cast<int*>(c); }, &erros);
    xmlSchemaValidateDoc(vc, doc);
    xmlSchemaFreeValidCtxt(vc);
    QByteArray r;
    // Exactly one error is expected, from the signature that is still absent. With none or with
    // several the function returns an empty array, which no generated text equals in the caller's
    // check.
    if (erros == 1) {
        xmlChar* buf = nullptr;
        int tam = 0;
        // Format 0 adds no indentation, so the text can be compared byte for byte. libxml2
        // allocates buf and the QByteArray copies it, which is why xmlFree can follow at once.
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
    // The schema is obtained before the loop and reused for every document, so parsing it is not
    // part of the reference's time.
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
    // Checks the first and last events, with sequence numbers 1 and 1000, so both ends of the
    // generated range are covered. Equality is byte for byte, Id included.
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
    // Builds everything in one transaction. With fichas false the employees get no medical
    // records, so ReferenciaS2240 finds no exam date for them and falls back on the context's
    // date.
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
        // The group is tied to sector 1 and, through ESCOPO_FUNCOES, to function 1, for base year
        // 2026. Every employee below has that sector and function, so each one matches this group.
        // Another year here or in contextoS2240 would leave the reference's events without agents.
        x(QStringLiteral(
            "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE) VALUES (1, 1, 1, 2026)"));
        x(QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (1, 1)"));
        int agente = 1;
        // The agents get keys 1 to 3 in this order. EPI_UTILIZA '2' together with EPI_EFICAZ 'S'
        // exercises the case in which protective equipment counts as used.
        for (const char* cod : { "01.01.001", "02.01.001", "05.01.001" })
            x(QStringLiteral(
                  "INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, COD_ESOCIALTABELA24, EPI_UTILIZA, "
                  "EPI_EFICAZ) VALUES (:I, 1, :C, '2', 'S')"),
                { { QStringLiteral("I"), agente++ }, { QStringLiteral("C"), QString::fromLatin1(cod) } });
        // Both professionals have the same name, so an order by NOME falls through to ID_MEDICO.
        // The records below name 1 as examiner and 2 as coordinator.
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
        // The number in the name is padded to five digits, so ordering by name equals ordering by
        // code up to 99,999. The employee number doubles as the record's key, which works because
        // each employee has at most one record.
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
    // The 1,000 employees with one record each have to match the 1000 in SetItemsProcessed below.
    Banco b(1000, true);
    for (auto _ : state) {
        // The panel's batch over the client's records, then the validation
        // of each event with its verdict written, as the panel does, in one
        // unit of work.
        eSocial::LancaEventosS2220(b.conn, 1, QDate(2026, 1, 1), 2);
        // Opened only after the batch has returned, so the validations and their updates form one
        // unit and the batch stays outside it.
        zk::data::Transaction t(b.conn);
        int validos = 0;
        for (const QSqlRecord& r : zk::data::Sql::rows(b.conn,
                 QStringLiteral(
                     "SELECT ID_EVENTO, ID_EMPREGADO, ID_FICHA_MEDICA FROM ES1_EVENTOS_S_2220 WHERE ID_CLIENTE = 1"))) {
            const eSocial::Verdito v = eSocial::Valida_eSocial_S2220(
                b.conn, r.value(0).toInt(), 1, r.value(1).toInt(), r.value(2).toInt(), 2026);
            // An accepted event gets 'S' and "XML A GERAR", a refused one 'N' and "DADOS
            // INVÁLIDOS". The messages, one per line, are written in either case, so they replace
            // whatever the column held before.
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

eSocial::ContextoS2240 contextoS2240()
{
    eSocial::ContextoS2240 ctx;
    ctx.anoBase = 2026;
    // Without medical records this date becomes the start of every employee's condition in the
    // reference: all were admitted on 2020-01-06, before it, so admission does not move it.
    ctx.inicioObrigacoes = QDate(2021, 10, 13);
    return ctx;
}

void BM_S2240InicialCincoMilEmpregados(benchmark::State& state)
{
    // Built once for all iterations, so the first one finds no events of this client and the
    // second finds the rows the first one left.
    Banco b(5000, false);
    const eSocial::ContextoS2240 ctx = contextoS2240();
    for (auto _ : state) {
        eSocial::ResultadoS2240 r;
        benchmark::DoNotOptimize(eSocial::Gera_Evento_S2240(b.conn, 1, eSocial::kInicial, 0, 0, QDate(), ctx, r));
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_S2240InicialCincoMilEmpregados)->Unit(benchmark::kMillisecond)->Iterations(2);

// What an S-2240 run leaves in the client's event tables, the generated keys
// left out: each row's columns as text, by employee, agent and professional.
QStringList eventosS2240(zk::data::Connection& c)
{
    const QString chaveEvento = QStringLiteral("ID_EVENTO");
    QStringList out;
    // Runs one query and appends a line of name=value pairs per row, leaving out the columns in
    // fora. NULL gets a marker of its own, so it differs from an empty string. A failed query
    // appends its error text as a line instead of ending the function.
    const auto le = [&](const QString& sql, const QStringList& fora) {
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            out << q.lastError().text();
            return;
        }
        while (q.next()) {
            QStringList l;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                if (!fora.contains(r.fieldName(i)))
                    l << r.fieldName(i) + u'=' + (r.isNull(i) ? QStringLiteral("<null>") : r.value(i).toString());
            out << l.join(u'|');
        }
    };
    zk::data::Transaction t(c);
    // The fixed order lets two lists be compared position by position, whatever order the rows
    // were written in.
    le(QStringLiteral("SELECT * FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = 1 ORDER BY ID_EMPREGADO"), { chaveEvento });
    // EMP_ puts the employee into each line, because the event key that would tie the agent to its
    // event is left out.
    le(QStringLiteral("SELECT E.ID_EMPREGADO AS EMP_, A.* FROM ES1_EVENTOS_S_2240_AGE_NOC A JOIN ES1_EVENTOS_S_2240 E "
                      "ON E.ID_EVENTO = A.ID_EVENTO WHERE E.ID_CLIENTE = 1 ORDER BY E.ID_EMPREGADO, A.ID_CODIGO"),
        { chaveEvento });
    le(QStringLiteral("SELECT E.ID_EMPREGADO AS EMP_, A.* FROM ES1_EVENTOS_S_2240_AGENOCEPI A JOIN ES1_EVENTOS_S_2240 "
                      "E ON E.ID_EVENTO = A.ID_EVENTO WHERE E.ID_CLIENTE = 1 ORDER BY E.ID_EMPREGADO, A.ID_CODIGO, "
                      "A.ID_EPI"),
        { chaveEvento });
    // ID_CODIGO comes from a generator in this table and would differ between runs, so it is left
    // out too. In the agent tables it is the group's own agent key and is compared.
    le(QStringLiteral("SELECT E.ID_EMPREGADO AS EMP_, R.* FROM ES1_EVENTOS_S_2240_RESP R JOIN ES1_EVENTOS_S_2240 E ON "
                      "E.ID_EVENTO = R.ID_EVENTO WHERE E.ID_CLIENTE = 1 ORDER BY E.ID_EMPREGADO, R.ID_RESP"),
        { chaveEvento, QStringLiteral("ID_CODIGO") });
    t.commit();
    return out;
}

// The initial run's reference: the same rows written by the least machinery,
// in one transaction: the client's previous rows removed by four
// statements, what the run reads as four statements (the active employees
// with their sector, function, last occupational record and group; the
// groups' agents with their table-24 text; their equipment; the
// professionals), every value read, each row's values worked out as the run
// does, the keys reserved in one step per generator, and the rows written by
// prepared INSERTs. The client's own columns, the same in every event, are
// taken from the run's first row (as the new record's reference takes its
// rows from a product run).
class ReferenciaS2240 {
public:
    // Keeps the columns of primeiro that hold a value and are neither the event key nor the
    // employee's. Columns that are NULL there are not named in the INSERT at all. The connection
    // is held by reference and must outlive this object.
    ReferenciaS2240(zk::data::Connection& c, const QSqlRecord& primeiro)
        : m_c(c)
    {
        for (int i = 0; i < primeiro.count(); ++i) {
            const QString n = primeiro.fieldName(i);
            if (!primeiro.isNull(i) && n != u"ID_EVENTO" && !kDoEmpregado.contains(n))
                m_fixas.emplace_back(n, primeiro.value(i));
        }
    }

    // False, with the cause, when a statement failed.
    bool roda(const eSocial::ContextoS2240& ctx, QString& erro)
    {
        // Every error path returns through falha, before the commit at the end, so a partial
        // rewrite is never committed here.
        zk::data::Transaction t(m_c);
        QSqlQuery q(m_c.db());
        q.setForwardOnly(true);
        // Returns false so that callers can write "return falha(q)". The failing query itself must
        // be passed, since each QSqlQuery keeps its own last error.
        const auto falha = [&](const QSqlQuery& x) {
            erro = x.lastQuery() + u'\n' + x.lastError().text();
            return false;
        };
        // The three child tables go first. Their subselects find the rows through the event table,
        // and once the events were deleted they would match nothing and leave the child rows
        // behind.
        for (const char* sql :
            { "DELETE FROM ES1_EVENTOS_S_2240_AGE_NOC WHERE ID_EVENTO IN (SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240 "
              "WHERE ID_CLIENTE = 1)",
                "DELETE FROM ES1_EVENTOS_S_2240_AGENOCEPI WHERE ID_EVENTO IN (SELECT ID_EVENTO FROM "
                "ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = 1)",
                "DELETE FROM ES1_EVENTOS_S_2240_RESP WHERE ID_EVENTO IN (SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240 "
                "WHERE ID_CLIENTE = 1)",
                "DELETE FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = 1" })
            if (!q.exec(QString::fromLatin1(sql)))
                return falha(q);

        // The groups' agents, each with its equipment.
        struct Agente {
            QVariantList valores; // ID_CODIGO .. EPICOMPL_HIGIENIZACAO
            QString codigo;
            std::vector<QVariantList> epis; // ID_CODIGO, ID_EPI, EPI_DOCAVA, DESCRICAO, EPI_EFIC
        };
        // Keyed by ID_ESCOPO. Each vector is in ID_CODIGO order, as the query delivers it, and the
        // professionals' rows rely on that later by taking the last agent.
        std::map<int, std::vector<Agente>> agentes;
        // FIRST 1 picks one description per code, so several table-24 rows with the same code
        // cannot multiply an agent. The LEFT JOIN keeps an agent whose code has no description.
        q.prepare(QStringLiteral(
            "SELECT A.ID_ESCOPO, A.ID_CODIGO, A.COD_ESOCIALTABELA24, T.DESCRICAO, A.TIPO_AVALIACAO, "
            "A.INTENSIDADE_CONCENTRACAO, A.LIMITE_TOLERANCIA, A.UNIDADE_MEDIDA, A.TECNICA_UTILIZADA, A.NRPROCJUD, "
            "A.EPC_UTILIZA, A.EPC_EFICAZ, A.EPI_UTILIZA, A.EPI_EFICAZ, A.EPICOMPL_MEDPROTECAO, A.EPICOMPL_CONDFUNCTO, "
            "A.EPICOMPL_USOININT, A.EPICOMPL_PRZVALID, A.EPICOMPL_PERIODICTROCA, A.EPICOMPL_HIGIENIZACAO "
            "FROM ESCOPO_PCMSO G JOIN ESCOPO_TABELA24_AGE_NOC A ON A.ID_ESCOPO = G.ID_ESCOPO LEFT JOIN "
            "ES1_TABELA24_AGE_NOC_ATIV T ON T.ID_CODIGO = (SELECT FIRST 1 X.ID_CODIGO FROM ES1_TABELA24_AGE_NOC_ATIV X "
            "WHERE X.COD_ESOCIAL = A.COD_ESOCIALTABELA24 ORDER BY X.ID_CODIGO) "
            "WHERE G.ID_CLIENTE = 1 AND G.ANO_BASE = :A ORDER BY A.ID_ESCOPO, A.ID_CODIGO"));
        q.bindValue(QStringLiteral(":A"), ctx.anoBase);
        const auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); };
        // Blank text is stored as NULL, with a string type so that the parameter is still typed.
        const auto ouNulo
            = [](const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); };
        // True for anything other than null, 0 and 1, such as the 2 in Banco's agents. seUsa below
        // keeps a detail only when use is declared and the text is not blank, and otherwise gives
        // N.
        const auto usa = [&](const QVariant& v) {
            const QString u = texto(v);
            return !v.isNull() && u != u"0" && u != u"1";
        };
        const auto seUsa = [](bool u, const QString& v) { return u && !v.isEmpty() ? v : QStringLiteral("N"); };
        if (!zkbench::leTudo(
                q, [&](const char*) {},
                [&](const std::vector<QVariant>& l) {
                    // For Banco's agents EPI_UTILIZA 2 makes epi true, so 2 and the S of
                    // EPI_EFICAZ are stored as they are. A null EPC_UTILIZA is stored as 1 and a
                    // null EPI_UTILIZA as 2, and in both cases the detail columns become N.
                    const bool epc = usa(l[10]), epi = usa(l[12]);
                    const QString epiTexto = texto(l[12]);
                    Agente a;
                    a.codigo = texto(l[2]);
                    // These 13 values and the six appended below follow the column order of the
                    // agent INSERT, which binds them by position. With the event key in front they
                    // fill its 20 markers.
                    a.valores = { l[1].toInt(), a.codigo, l[3], ouNulo(texto(l[4])), l[5], l[6], ouNulo(texto(l[7])),
                        ouNulo(texto(l[8])), ouNulo(texto(l[9])), l[10].isNull() ? QStringLiteral("1") : texto(l[10]),
                        seUsa(epc, texto(l[11])),
                        epiTexto == u"0" ? QStringLiteral("0")
                                         : (epiTexto == u"1" ? QStringLiteral("1") : QStringLiteral("2")),
                        seUsa(epi, texto(l[13])) };
                    for (int i = 14; i < 20; ++i)
                        a.valores << seUsa(epi, texto(l[size_t(i)]));
                    agentes[l[0].toInt()].push_back(std::move(a));
                }))
            return falha(q);
        q.prepare(QStringLiteral(
            "SELECT E.ID_ESCOPO, E.ID_CODIGO, E.EPI_ID_EPI, E.EPI_DOCAVAL, E.EPI_EFIC, P.DESCRICAO FROM ESCOPO_PCMSO G "
            "JOIN ESCOPO_TABELA24_AGE_NOC_EPI E ON E.ID_ESCOPO = G.ID_ESCOPO LEFT JOIN EPI P ON P.ID_EPI = "
            "E.EPI_ID_EPI WHERE G.ID_CLIENTE = 1 AND G.ANO_BASE = :A ORDER BY E.ID_ESCOPO, E.ID_CODIGO, "
            "E.EPI_ID_EPI"));
        q.bindValue(QStringLiteral(":A"), ctx.anoBase);
        if (!zkbench::leTudo(
                q, [&](const char*) {},
                [&](const std::vector<QVariant>& l) {
                    // Attaches the equipment to the agent with the same ID_CODIGO. Operator []
                    // creates an empty vector for a group not yet in the map, which is why later
                    // code tests empty() as well as find().
                    for (Agente& a : agentes[l[0].toInt()])
                        if (a.valores[0].toInt() == l[1].toInt())
                            a.epis.push_back({ l[1].toInt(), l[2].toInt(), ouNulo(texto(l[3])), ouNulo(texto(l[5])),
                                l[4].isNull() ? QVariant(QMetaType(QMetaType::QString))
                                              : QVariant(QString::number(l[4].toInt())) });
                }))
            return falha(q);

        // The professionals, once each.
        std::vector<QVariantList> responsaveis; // ID_RESP, IDEOC, UFOC, CPFRESP, NROC, DSCOC
        // A professional linked through several PPRA rows is kept once, at the first place in name
        // order.
        QSet<int> vistos;
        q.prepare(QStringLiteral(
            "SELECT M.ID_MEDICO, M.RESPREG_IDEOC, M.RESPREG_DSCOC, M.RESPREG_UFOC, M.RESPREG_CPFRESP, M.RESPREG_NROC "
            "FROM PPRA_RESP_REG_AMB R JOIN MEDICO M ON M.ID_MEDICO = R.ID_RESP WHERE R.ID_CLIENTE = 1 "
            "ORDER BY M.NOME, M.ID_MEDICO"));
        if (!zkbench::leTudo(
                q, [&](const char*) {},
                [&](const std::vector<QVariant>& l) {
                    if (vistos.contains(l[0].toInt()))
                        return;
                    vistos.insert(l[0].toInt());
                    const QString ideoc = texto(l[1]);
                    // The values are put in the order of the INSERT, not of the SELECT, since they
                    // are bound by position later. The last one is worked out by orgaoClasse from
                    // RESPREG_IDEOC and RESPREG_DSCOC.
                    responsaveis.push_back({ l[0].toInt(), ideoc, texto(l[3]), texto(l[4]), texto(l[5]),
                        eSocial::orgaoClasse(ideoc, texto(l[2]), false) });
                }))
            return falha(q);

        // The employees with what their events take.
        struct Empregado {
            QVariantList valores; // in kDoEmpregado's order
            // 0 means that no group matched the employee's sector, function and year.
            int grupo = 0;
        };
        std::vector<Empregado> empregados;
        // Each subselect gives at most one value, so there is one row per employee: the date of
        // the latest record of types 0 to 4, and the lowest ID_ESCOPO that matches sector,
        // function and year. Sector and function are LEFT JOINs, so employees lacking them stay
        // in.
        q.prepare(QStringLiteral(
            "SELECT E.CODIGO, E.NOME, E.CPF, E.MATRICULA_NO_EMPREGADOR, E.CATEGORIA_TRABALHADOR, E.DATA_ADMISSAO, "
            "S.ID_CLIENTE, S.LOCALAMB, S.DESCRICAO, S.TPINSC, S.NRINSC, F.ID_CLIENTE, F.ATIVIDADES_DESENVOLVIDAS, "
            "(SELECT FIRST 1 X.DATA_EXAME FROM FICHA_MEDICA X WHERE X.ID_CLIENTE = E.ID_CLIENTE AND X.ID_EMPREGADO = "
            "E.CODIGO AND X.TIPO_EXAME IN ('0', '1', '2', '3', '4') AND X.DATA_EXAME IS NOT NULL ORDER BY "
            "X.DATA_EXAME DESC, X.ID_FICHA DESC), "
            "(SELECT FIRST 1 P.ID_ESCOPO FROM ESCOPO_PCMSO P JOIN ESCOPO_FUNCOES G ON G.ID_ESCOPO = P.ID_ESCOPO WHERE "
            "P.ID_CLIENTE = E.ID_CLIENTE AND P.ID_SETOR = E.CODIGO_SETOR AND G.ID_FUNCAO = E.CODIGO_FUNCAO AND "
            "P.ANO_BASE = :A ORDER BY P.ID_ESCOPO) "
            "FROM EMPREGADO E LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = E.ID_CLIENTE AND S.CODIGO = E.CODIGO_SETOR "
            "LEFT JOIN CLIENTE_FUNCAO F ON F.ID_CLIENTE = E.ID_CLIENTE AND F.CODIGO = E.CODIGO_FUNCAO "
            "WHERE E.ID_CLIENTE = 1 AND E.DEMITIDO IS NULL ORDER BY E.NOME, E.CODIGO"));
        q.bindValue(QStringLiteral(":A"), ctx.anoBase);
        const QVariant nuloInt(QMetaType(QMetaType::Int));
        const auto dataHora = [](const QDate& d) {
            return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
        };
        if (!zkbench::leTudo(
                q, [&](const char*) {},
                [&](const std::vector<QVariant>& l) {
                    const QDate admissao = l[5].toDate();
                    // The start is the last exam's date or, without one, inicioObrigacoes, moved
                    // up to the admission if that is later. Without an exam, admission on
                    // 2020-01-06 keeps 2021-10-13 and gives PRAZO 2021-11-15. Admission on
                    // 2023-05-31 starts that day; addMonths gives 2023-06-30, and the fixed day
                    // makes PRAZO 2023-06-15.
                    QDate d = l[13].isNull() ? ctx.inicioObrigacoes : l[13].toDate();
                    if (admissao.isValid() && (!d.isValid() || d < admissao))
                        d = admissao;
                    const QDate seguinte = d.addMonths(1);
                    // S.ID_CLIENTE is null only when the LEFT JOIN found no sector, which tells a
                    // missing sector from one with empty fields. l[11] does the same for the
                    // function.
                    const bool setor = !l[6].isNull();
                    empregados.push_back(
                        { { l[0].toInt(), texto(l[1]), texto(l[2]), texto(l[3]), texto(l[4]), dataHora(d),
                              dataHora(d.isValid() ? QDate(seguinte.year(), seguinte.month(), 15) : QDate()),
                              setor ? l[7] : nuloInt, setor ? texto(l[8]) : QString(), setor ? l[9] : nuloInt,
                              setor ? texto(l[10]) : QString(),
                              l[11].isNull() ? QVariant(QMetaType(QMetaType::QString)) : l[12] },
                            l[14].isNull() ? 0 : l[14].toInt() });
                }))
            return falha(q);

        // The keys, reserved at once.
        int eventos = 0, resps = 0;
        // Counts the rows to be written so that the keys can be reserved exactly. The test for a
        // group with agents has to stay the same as in the writing loop, or the professionals'
        // keys would not match the number reserved. The benchmark's data gives 5,000 events and
        // 10,000 professional rows.
        for (const Empregado& e : empregados) {
            const auto g = agentes.find(e.grupo);
            if (e.grupo != 0 && g != agentes.end() && !g->second.empty())
                resps += int(responsaveis.size());
            ++eventos;
        }
        // GEN_ID adds n and returns the new value, so the first reserved key is that value - n +
        // 1: a generator at 40 with n = 5000 returns 5040, and the keys are 41 to 5040. With n = 0
        // it does not advance, and no key is used.
        const auto reserva = [&](const char* gerador, int n, qint64& primeiro) {
            if (!q.exec(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(QLatin1String(gerador)).arg(n))
                || !q.next())
                return false;
            primeiro = q.value(0).toLongLong() - n + 1;
            return true;
        };
        qint64 idEvento = 0, idResp = 0;
        if (!reserva("CODIGO_ES1_EVENTOS_S_2240", eventos, idEvento)
            || !reserva("CODIGO_ES1_EVENTOS_S_2240_RESP", resps, idResp))
            return falha(q);

        // The columns are ID_EVENTO, the employee's, then the fixed ones; the writing loop binds
        // its values in exactly this order.
        QStringList colunas { QStringLiteral("ID_EVENTO") };
        for (const QString& n : kDoEmpregado)
            colunas << n;
        for (const auto& [n, v] : m_fixas)
            colunas << n;
        QSqlQuery ev(m_c.db()), ag(m_c.db()), epi(m_c.db()), re(m_c.db());
        // Builds the list of positional markers, so the INSERT adapts to however many fixed
        // columns there are; 3 gives "?, ?, ?".
        const auto marcas = [](int n) {
            QStringList m;
            for (int i = 0; i < n; ++i)
                m << QStringLiteral("?");
            return m.join(QStringLiteral(", "));
        };
        ev.prepare(QStringLiteral("INSERT INTO ES1_EVENTOS_S_2240 (%1) VALUES (%2)")
                       .arg(colunas.join(QStringLiteral(", ")), marcas(int(colunas.size()))));
        ag.prepare(QStringLiteral(
            "INSERT INTO ES1_EVENTOS_S_2240_AGE_NOC (ID_EVENTO, ID_CODIGO, AGNOC_CODAGNOC, AGNOC_DSCAGNOC, "
            "AGNOC_TPAVAL, AGNOC_INTCONC, AGNOC_LIMTOL, AGNOC_UNMED, AGNOC_TECMEDICAO, AGNOC_NRPROCJUD, EPC_UTILIZA, "
            "EPC_EFICAZ, EPI_UTILIZA, EPI_EFIC, EPICOMPL_MEDPROTECAO, EPICOMPL_CONDFUNCTO, EPICOMPL_USOININT, "
            "EPICOMPL_PRZVALID, EPICOMPL_PERIODICTROCA, EPICOMPL_HIGIENIZACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        epi.prepare(QStringLiteral("INSERT INTO ES1_EVENTOS_S_2240_AGENOCEPI (ID_EVENTO, ID_CODIGO, ID_EPI, "
                                   "AGNOC_CODAGNOC, EPI_DOCAVA, DESCRICAO, EPI_EFIC) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        re.prepare(QStringLiteral(
            "INSERT INTO ES1_EVENTOS_S_2240_RESP (ID_CODIGO, ID_EVENTO, ID_RESP, AGNOC_CODAGNOC, RESPREG_IDEOC, "
            "RESPREG_UFOC, RESPREG_CPFRESP, RESPREG_NROC, RESPREG_DSCOC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const Empregado& e : empregados) {
            const int id = int(idEvento++);
            ev.addBindValue(id);
            for (const QVariant& v : e.valores)
                ev.addBindValue(v);
            for (const auto& [n, v] : m_fixas)
                ev.addBindValue(v);
            if (!ev.exec())
                return falha(ev);
            const auto g = agentes.find(e.grupo);
            // An event without agents gets no professionals either; its event row, already
            // written, stays.
            if (e.grupo == 0 || g == agentes.end() || g->second.empty())
                continue;
            for (const Agente& a : g->second) {
                ag.addBindValue(id);
                for (const QVariant& v : a.valores)
                    ag.addBindValue(v);
                if (!ag.exec())
                    return falha(ag);
                for (const QVariantList& x : a.epis) {
                    epi.addBindValue(id);
                    epi.addBindValue(x[0]);
                    epi.addBindValue(x[1]);
                    // The code comes from the agent, since the equipment entry carries only the
                    // agent's ID_CODIGO.
                    epi.addBindValue(a.codigo);
                    for (int i = 2; i < 5; ++i)
                        epi.addBindValue(x[i]);
                    if (!epi.exec())
                        return falha(epi);
                }
            }
            for (const QVariantList& r : responsaveis) {
                re.addBindValue(int(idResp++));
                re.addBindValue(id);
                re.addBindValue(r[0]);
                // Each professional row carries the code of the group's last agent, the one with
                // the highest ID_CODIGO. With Banco's data that is 05.01.001.
                re.addBindValue(g->second.back().codigo);
                for (int i = 1; i < 6; ++i)
                    re.addBindValue(r[i]);
                if (!re.exec())
                    return falha(re);
            }
        }
        t.commit();
        return true;
    }

private:
    // The event's columns that are the employee's, in the order worked out.
    inline static const QStringList kDoEmpregado { QStringLiteral("ID_EMPREGADO"), QStringLiteral("NOME_EMPREGADO"),
        QStringLiteral("IDEVINCULO_CPFTRAB"), QStringLiteral("IDEVINCULO_MATRICULA"),
        QStringLiteral("IDEVINCULO_CODCATEG"), QStringLiteral("INIEXPRISCO_DTINICONDICAO"), QStringLiteral("PRAZO"),
        QStringLiteral("INFOAMB_LOCALAMB"), QStringLiteral("INFOAMB_DSCSETOR"), QStringLiteral("INFOAMB_TPINSC"),
        QStringLiteral("INFOAMB_NRINSC"), QStringLiteral("INFOATIV_DSCATIVDES") };

    zk::data::Connection& m_c;
    // Pairs of column name and value, walked once for the INSERT's column list and again for its
    // bindings, so the two stay in step.
    std::vector<std::pair<QString, QVariant>> m_fixas;
};

void BM_Referencia_S2240InicialCincoMilEmpregados(benchmark::State& state)
{
    Banco b(5000, false);
    const eSocial::ContextoS2240 ctx = contextoS2240();
    // Both leave the same rows: the run's first, then the reference's over them.
    eSocial::ResultadoS2240 r;
    // The run goes first because the reference takes its fixed columns from the run's first row
    // and is compared with the run's list.
    if (!eSocial::Gera_Evento_S2240(b.conn, 1, eSocial::kInicial, 0, 0, QDate(), ctx, r)) {
        state.SkipWithError("the run failed");
        return;
    }
    const QStringList produto = eventosS2240(b.conn);
    QSqlRecord primeiro;
    {
        zk::data::Transaction t(b.conn);
        QSqlQuery q(b.conn.db());
        q.exec(QStringLiteral("SELECT FIRST 1 * FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = 1 ORDER BY ID_EVENTO"));
        if (q.next())
            primeiro = q.record();
        t.commit();
    }
    ReferenciaS2240 ref(b.conn, primeiro);
    QString erro;
    if (!ref.roda(ctx, erro)) {
        state.SkipWithError(qPrintable(erro));
        return;
    }
    const QStringList referencia = eventosS2240(b.conn);
    // The size check rejects two lists that agree only because little was written. With this data
    // a full list has 30,000 lines: one event, three agents and two professionals for each of the
    // 5,000 employees.
    if (produto != referencia || produto.size() < 5000) {
        // value(i) returns an empty string past the end, so lists of unequal length can be walked
        // to the end of the longer one. Only the first difference is printed.
        for (qsizetype i = 0; i < std::max(produto.size(), referencia.size()); ++i)
            if (produto.value(i) != referencia.value(i)) {
                std::fprintf(stderr, "row %lld:\nproduct   %s\nreference %s\n", static_cast<long long>(i),
                    qPrintable(produto.value(i)), qPrintable(referencia.value(i)));
                break;
            }
        std::fprintf(stderr, "product %lld rows, reference %lld\n", static_cast<long long>(produto.size()),
            static_cast<long long>(referencia.size()));
        state.SkipWithError("the reference's rows differ from the run's");
        return;
    }
    // roda deletes the client's event rows before writing them, so each pass does the same work as
    // the one checked above.
    for (auto _ : state)
        if (!ref.roda(ctx, erro)) {
            state.SkipWithError(qPrintable(erro));
            return;
        }
    state.SetItemsProcessed(state.iterations() * 5000);
    // Counts lines over the four event tables together, not events.
    state.counters["linhas"] = double(produto.size());
}
BENCHMARK(BM_Referencia_S2240InicialCincoMilEmpregados)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

ZK_BENCH_MAIN
