// Professionals' rules against a copy of the delivered database: the council
// and category pairs, the save checks' order (first failing check wins),
// what a save and an alteration write besides the typed values, the
// weekdays text, the reserved professional of the consulting-room mode, each
// usage that refuses a delete (nothing written, no transaction left open),
// and the picker's second result.
#include "catalogues/MedicosRegras.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// Gives the database tests a professional to work on and a way to see whether the row is still
// there. The rules that need no database are tested with plain TEST and do not use it.
class MedicosRegrasTest : public zktest::DbTest {
protected:
    // Inserts a minimal professional and returns the id used. Zero takes the next CODIGO_MEDICO
    // number; another value is inserted as given, which the reserved professional test needs for
    // 9999. Columns other than the three listed are left to the table, so a test that depends on
    // city or inactive state must set them itself.
    int medico(int id = 0)
    {
        if (id == 0)
            id = int(Sql::nextId(db(), QStringLiteral("CODIGO_MEDICO")));
        Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (:ID, 'DRA. ANA', 'M')"),
            { { QStringLiteral("ID"), id } });
        return id;
    }
    // Counts the rows with this id: 1 after a refused delete, 0 after one that went through.
    int quantos(int id)
    {
        return Sql::value(
            db(), QStringLiteral("SELECT COUNT(*) FROM MEDICO WHERE ID_MEDICO = :ID"), { { QStringLiteral("ID"), id } })
            .toInt();
    }
};

// Typed values that pass every save check; the tests copy this map and spoil or replace single
// columns. Council "1" with category "M" is an accepted pair, and the description is left out
// because only "Outros" requires it.
QVariantMap valido()
{
    return { { QStringLiteral("NOME"), QStringLiteral("DRA. ANA") },
        { QStringLiteral("RESPREG_IDEOC"), QStringLiteral("1") },
        { QStringLiteral("RESPREG_NROC"), QStringLiteral("12345") },
        { QStringLiteral("RESPREG_UFOC"), QStringLiteral("SP") }, { QStringLiteral("TIPO"), QStringLiteral("M") },
        { QStringLiteral("RESPREG_CPFRESP"), QStringLiteral("52998224725") } };
}

// Turns the outcome of the save checks into text, so that acceptance and refusal can be compared
// in one EXPECT_EQ. A valid map gives the "<válido>" marker and leaves campo untouched. Only
// ValidationError is caught; another exception escapes and fails the test.
QString recusa(const QVariantMap& v, QString* campo = nullptr)
{
    try {
        MedicosRegras::validaMedico(v);
        return QStringLiteral("<válido>");
    } catch (const zk::ValidationError& e) {
        if (campo)
            *campo = e.field();
        return e.message();
    }
}

TEST(MedicosRegras, CouncilAndCategoryPairs)
{
    // A position in this string is the category index passed to compativeis and also the position
    // of the mark in aceitas: M is 0, P is 1, E is 2, and so on up to O at 7. Changing the order
    // here means reordering the marks too.
    const QString codigos = QStringLiteral("MPETFICO");
    // Index by index, the categories each council accepts.
    const struct {
        const char* conselho;
        // Council 1 takes M and P, council 4 only E, and council 9 the remaining five, T to O, so
        // each category belongs to exactly one of the three councils.
        const char* aceitas; // one mark per index: x accepted
    } casos[] = {
        { "1", "xx......" },
        { "4", "..x....." },
        { "9", "...xxxxx" },
    };
    const QString incompativel = QStringLiteral("Órgão de Classe e Categoria incompatíveis.");
    for (const auto& c : casos)
        for (int i = 0; i < 8; ++i) {
            QVariantMap v = valido();
            v[QStringLiteral("RESPREG_IDEOC")] = QString::fromLatin1(c.conselho);
            // Council 9 requires a description, and that check runs before the pair check. Filling
            // it for all councils lets the pair be the only thing that can fail.
            v[QStringLiteral("RESPREG_DSCOC")] = QStringLiteral("CRP");
            v[QStringLiteral("TIPO")] = QString(codigos[i]);
            const bool aceita = c.aceitas[i] == 'x';
            SCOPED_TRACE(
                QStringLiteral("conselho %1, categoria %2").arg(QString::fromLatin1(c.conselho)).arg(i).toStdString());
            // The pair is checked twice, directly by index and through the whole save validation
            // by letter, so the two routes cannot disagree. For council 4 and index 2 both must
            // accept; for council 4 and index 0 both must refuse.
            EXPECT_EQ(MedicosRegras::compativeis(QString::fromLatin1(c.conselho), i), aceita);
            // Declared inside the loop because recusa does not write it for a valid map; a shared
            // variable would carry the field of an earlier refusal.
            QString campo;
            EXPECT_EQ(recusa(v, &campo), aceita ? QStringLiteral("<válido>") : incompativel);
            if (!aceita) {
                EXPECT_EQ(campo, QStringLiteral("TIPO"));
            }
        }
    // A council outside the table accepts nothing, even for the first category, and a negative
    // index, as a failed search would give, is refused instead of being used as a position.
    EXPECT_FALSE(MedicosRegras::compativeis(QStringLiteral("2"), 0));
    EXPECT_FALSE(MedicosRegras::compativeis(QStringLiteral("1"), -1));
}

TEST(MedicosRegras, SaveChecksInOrderFirstFailureWins)
{
    // Each step breaks its own check and every later one: the message must be
    // the step's, so a check moved after a later one fails here.
    const struct {
        // The rows stand in the order in which the checks must run, and the loop below refers to
        // them by position (1, 4 to 6), so inserting or moving a row means adjusting those
        // numbers. TIPO appears twice: first blank, then filled with a category the council
        // refuses.
        const char* coluna;
        QVariant ruim;
        const char* mensagem;
        const char* campo;
    } passos[] = {
        { "NOME", QStringLiteral("  "), "Favor informar o Nome do Profissional", "NOME" },
        { "RESPREG_IDEOC", QString(), "Favor informar o \"Órgão de Classe\".", "RESPREG_IDEOC" },
        { "RESPREG_NROC", QStringLiteral(" "), "Favor informar o \"Número de inscrição no Órgão de Classe\".",
            "RESPREG_NROC" },
        { "RESPREG_UFOC", QString(), "Favor informar o UF do Órgão de Classe.", "RESPREG_UFOC" },
        { "RESPREG_DSCOC", QString(),
            "Você informou \"Outros\" em \"Órgao de Classe\". É obrigatório informar a \"descrição\" da opção "
            "\"outros\".",
            "RESPREG_DSCOC" },
        { "TIPO", QString(), "Favor informar a Categoria", "TIPO" },
        { "TIPO", QStringLiteral("E"), "Órgão de Classe e Categoria incompatíveis.", "TIPO" },
        { "RESPREG_CPFRESP", QStringLiteral("12345678900"), "CPF inválido", "RESPREG_CPFRESP" },
    };
    const int n = int(std::size(passos));
    // Step k leaves the columns of earlier checks valid and breaks those from k on. For k = 3 the
    // state, description, category and CPF are all bad, and the message about the state must be
    // the one reported.
    for (int k = 0; k < n; ++k) {
        // Council "Outros" (a psychologist) so the description check applies;
        // from the council step on, the council stays blank only where broken.
        QVariantMap v = valido();
        // Council 9 with category C is an accepted pair, so whatever a step leaves unbroken passes
        // its check.
        v[QStringLiteral("RESPREG_IDEOC")] = QStringLiteral("9");
        v[QStringLiteral("RESPREG_DSCOC")] = QStringLiteral("CRP");
        v[QStringLiteral("TIPO")] = QStringLiteral("C");
        for (int j = k; j < n; ++j) {
            // A blank council would hide the description and pair checks.
            if (j == 1 && k != 1)
                continue;
            // The pair check needs a category: only from its own step.
            if (j == 6 && k != 6)
                continue;
            // Rows 5 and 6 write the same column. Without the skip above, the "E" of row 6 would
            // overwrite the blank of row 5 and the missing category would never be reported.
            v[QString::fromLatin1(passos[j].coluna)] = passos[j].ruim;
        }
        if (k == 6)
            v[QStringLiteral("TIPO")] = QStringLiteral("E");
        QString campo;
        SCOPED_TRACE(k);
        // The messages hold accented letters and are decoded as UTF-8; the column names are plain
        // ASCII, for which Latin-1 gives the same result.
        EXPECT_EQ(recusa(v, &campo), QString::fromUtf8(passos[k].mensagem));
        EXPECT_EQ(campo, QString::fromLatin1(passos[k].campo));
    }
    // The CPF is optional: blank passes, while the last row of the table shows that a filled one
    // must be valid.
    QVariantMap semCpf = valido();
    semCpf[QStringLiteral("RESPREG_CPFRESP")] = QString();
    EXPECT_EQ(recusa(semCpf), QStringLiteral("<válido>"));
}

TEST(MedicosRegras, WhatTheSaveWritesBesidesTheTypedValues)
{
    // Typed nulls stand for columns that are in the map without a value, a different case from a
    // key that is missing.
    const QVariant nulo(QMetaType(QMetaType::QString));
    const QVariant inteiroNulo(QMetaType(QMetaType::Int));
    QVariantMap v = valido();
    // The spaces around the number must be gone in CRM, and the "999" typed there must give way to
    // "123".
    v[QStringLiteral("RESPREG_NROC")] = QStringLiteral(" 123 ");
    v[QStringLiteral("RESPREG_DSCOC")] = QStringLiteral("SOBRA");
    v[QStringLiteral("CRM")] = QStringLiteral("999");
    v[QStringLiteral("AGENDAMENTO_INTERVALO")] = 15;
    // One schedule column is present but null and the other three are missing from the map. Both
    // forms of "no value" must end as 0.
    v[QStringLiteral("AGENDAMENTO_PRIMEIRO_HORARIO")] = inteiroNulo;
    // The returned map holds only the columns to be written on top of the typed ones. A missing
    // key therefore means that the typed value stands, and the checks below depend on that
    // difference.
    const QVariantMap a = MedicosRegras::ajustesDaGravacao(v);
    EXPECT_EQ(a.value(QStringLiteral("CRM")).toString(), QStringLiteral("123"));
    // Under council 1 a leftover description must be cleared. The key has to be tested as well as
    // the null, since value() on a missing key also returns a null variant.
    EXPECT_TRUE(a.contains(QStringLiteral("RESPREG_DSCOC")) && a.value(QStringLiteral("RESPREG_DSCOC")).isNull());
    EXPECT_FALSE(a.contains(QStringLiteral("AGENDAMENTO_INTERVALO"))) << "a value of its own is kept";
    for (const char* c : { "AGENDAMENTO_PRIMEIRO_HORARIO", "AGENDAMENTO_ULTIMO_HORARIO",
             "AGENDAMENTO_PRIMEIRO_HORARIO_M", "AGENDAMENTO_ULTIMO_HORARIO_M" }) {
        // Presence is tested separately because toInt() on a missing key would give 0 as well and
        // hide a column that was never written.
        EXPECT_TRUE(a.contains(QString::fromLatin1(c))) << c;
        EXPECT_EQ(a.value(QString::fromLatin1(c)).toInt(), 0) << c;
    }
    // "Outros" keeps its description; a blank number leaves CRM alone.
    v[QStringLiteral("RESPREG_IDEOC")] = QStringLiteral("9");
    // CRM still holds "999" in v, so writing a blank number over it would lose that value.
    v[QStringLiteral("RESPREG_NROC")] = nulo;
    const QVariantMap b = MedicosRegras::ajustesDaGravacao(v);
    EXPECT_FALSE(b.contains(QStringLiteral("RESPREG_DSCOC")));
    EXPECT_FALSE(b.contains(QStringLiteral("CRM")));

    // Altering an old row whose number only CRM holds.
    EXPECT_EQ(MedicosRegras::ajustesDaAlteracao({ { QStringLiteral("CRM"), QStringLiteral("4567") } })
                  .value(QStringLiteral("RESPREG_NROC"))
                  .toString(),
        QStringLiteral("4567"));
    // When the row already has a number of its own, "11" here, CRM does not replace it and there
    // is nothing to adjust.
    EXPECT_TRUE(MedicosRegras::ajustesDaAlteracao(
        { { QStringLiteral("CRM"), QStringLiteral("4567") }, { QStringLiteral("RESPREG_NROC"), QStringLiteral("11") } })
                    .isEmpty());
}

TEST(MedicosRegras, AttendedWeekdays)
{
    using S = MedicosRegras::Semana;
    // Flags run from SEG to SAB, six days without Sunday. Each marked day adds its letters and an
    // underscore, the last one too: flags 0 and 4 give "SEG_SEX_".
    EXPECT_EQ(MedicosRegras::diasDaSemana(S { true, false, false, false, true, false }), QStringLiteral("SEG_SEX_"));
    EXPECT_EQ(MedicosRegras::diasDaSemana(S {}), QString());
    EXPECT_EQ(MedicosRegras::diasDaSemana(S { true, true, true, true, true, true }),
        QStringLiteral("SEG_TER_QUA_QUI_SEX_SAB_"));
    // The three letters anywhere count, whatever the order or separators.
    EXPECT_EQ(MedicosRegras::diasMarcados(QStringLiteral("SEX_SEG")), (S { true, false, false, false, true, false }));
    // A column with no text reads as no day marked, the counterpart of the empty text written for
    // an empty week.
    EXPECT_EQ(MedicosRegras::diasMarcados(QString()), S {});
}

TEST(MedicosRegras, PickerResultByCategory)
{
    const QString codigos = QStringLiteral("MPETFICO");
    // Marks follow the positions of codigos: the first four, M, P, E and T, are valid for the
    // picker and the other four are not.
    const QString validos = QStringLiteral("xxxx....");
    for (int i = 0; i < codigos.size(); ++i)
        EXPECT_EQ(MedicosRegras::respPPRAValido(QString(codigos[i])), validos[i] == QLatin1Char('x')) << i;
    // A professional without a category is not valid for the picker.
    EXPECT_FALSE(MedicosRegras::respPPRAValido(QString()));
    EXPECT_EQ(MedicosRegras::descricaoTipo(QStringLiteral("C")), QStringLiteral("Outro"));
    EXPECT_EQ(MedicosRegras::descricaoTipo(QStringLiteral("F")), QStringLiteral("Fonoaudiólogo(a)"));
}

TEST_F(MedicosRegrasTest, ReservedProfessionalOnlyInConsultingRoomMode)
{
    // The rule depends on this exact id, so the row is created with it instead of a generated
    // number.
    medico(9999);
    const int outro = medico();
    const struct {
        int ajuste;
        int id;
        // With the setting at 0 even 9999 is an ordinary professional; at 1 and at 2 it is
        // reserved. Another id stays free even when the mode is on.
        bool reservado;
    } casos[] = { { 0, 9999, false }, { 1, 9999, true }, { 1, outro, false }, { 2, 9999, true } };
    for (const auto& c : casos) {
        // The setting changes between calls on the same connection, and the answer must follow it:
        // 9999 goes from free to reserved between the first two cases.
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MEDICO_CONSULTORIO_VELMORA = :V"),
            { { QStringLiteral("V"), c.ajuste } });
        EXPECT_EQ(MedicosRegras::reservado(db(), c.id), c.reservado) << c.ajuste << " " << c.id;
    }
}

TEST_F(MedicosRegrasTest, EachUsageRefusesTheDeleteWithNothingWrittenAndNoTransactionLeft)
{
    const struct {
        const char* uso; // :M the professional, :C a client, :E its employee, :F a record
        // Only the start of the message is compared, so text after it may vary without failing the
        // case.
        const char* inicio;
        // True for the appointments alone; the other usages must return false in the impediment.
        bool naoProcessada;
    } casos[] = {
        { "INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO) VALUES "
          "(:M, CURRENT_TIMESTAMP, :C, :E)",
            "Este profissional não pode ser eliminado, pois existem agendamento(s)", true },
        { "UPDATE FICHA_MEDICA SET ID_MEDICO_COORDENADOR_PCMSO = :M WHERE ID_FICHA = :F",
            "Este profissional não pode ser eliminado,\npois existe(m) ficha(s) cadastradas fazendo\nreferência a ele "
            "como Médico Coordenador do Pcmso",
            false },
        { "UPDATE FICHA_MEDICA SET ID_MEDICO_EXAMINADOR = :M WHERE ID_FICHA = :F",
            "Este profissional não pode ser eliminado,\npois existe(m) ficha(s) cadastradas fazendo\nreferência a ele "
            "como Médico examinador",
            false },
        { "UPDATE CLIENTE SET ID_MEDICO_COORDENADOR = :M WHERE ID_CLIENTE = :C",
            "Este profissional não pode ser eliminado,\npois existe(m) Cliente(s) fazendo\nreferência a ele como "
            "Médico Coordenador do Pcmso - Específico",
            false },
        { "INSERT INTO CLIENTE_MEDICOS_EXAMINADORES (ID_CLIENTE, ID_MEDICO) VALUES (:C, :M)",
            "Este profissional não pode ser eliminado,\npois existe(m) Cliente(s) fazendo\nreferência a ele como "
            "Médico Examinador",
            false },
        { "INSERT INTO PARAMETROS (ID_PARAMETRO, MEDICO_COORDENADOR) VALUES ((SELECT COALESCE(MAX(ID_PARAMETRO), 0) + "
          "1 FROM PARAMETROS), :M)",
            "Este profissional não pode ser eliminado,\npois existe(m) Parâmetro(s) fazendo\nreferência a ele como "
            "Médico Coordenador padrão",
            false },
        { "INSERT INTO PARAMETROS (ID_PARAMETRO, AGENDAMENTO_MEDICO_ATUAL) VALUES ((SELECT COALESCE(MAX(ID_PARAMETRO), "
          "0) + 1 FROM PARAMETROS), :M)",
            "Este profissional não pode ser eliminado,\npois existe(m) Parâmetro(s) fazendo\nreferência a ele como "
            "Médico Examinador padrão da agenda",
            false },
        { "INSERT INTO PARAMETROS (ID_PARAMETRO, ENGENHEIRO_DE_SEGURANCA) VALUES ((SELECT COALESCE(MAX(ID_PARAMETRO), "
          "0) + 1 FROM PARAMETROS), :M)",
            "Este profissional não pode ser eliminado,\npois existe(m) Parâmetro(s) fazendo\nreferência a ele como "
            "Engenheiro de Segurança padrão",
            false },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicio);
        // New rows for each case leave the professional with a single usage. With a shared one,
        // the usages of earlier cases would remain and an earlier check could answer for a later
        // one.
        const int m = medico();
        const int cli = zktest::makeClient(db());
        const int emp = zktest::makeEmployee(db(), cli);
        const int ficha = zktest::makeRecord(db(), emp);
        const QString uso = QString::fromUtf8(c.uso);
        zk::data::Params p;
        // Binds only the placeholders that occur in the statement: the first case takes M, C and
        // E, the FICHA_MEDICA ones M and F. The first pair is spelled out because the type of the
        // list is deduced from it.
        for (const auto& [nome, valor] : { std::pair { "M", m }, { "C", cli }, { "E", emp }, { "F", ficha } })
            if (uso.contains(QLatin1Char(':') + QLatin1String(nome)))
                p.insert(QString::fromLatin1(nome), valor);
        // Exactly one row must be touched. An UPDATE that matched nothing would leave the
        // professional unused and the refusal below would be tested against no usage.
        EXPECT_EQ(Sql::execAffected(db(), uso, p), 1);
        const auto imp = MedicosRegras::impedimentoEliminacao(db(), m);
        // The value is dereferenced next, so the test has to stop here when there is no
        // impediment.
        ASSERT_TRUE(imp.has_value());
        EXPECT_TRUE(imp->mensagem.startsWith(QString::fromUtf8(c.inicio))) << imp->mensagem.toStdString();
        EXPECT_EQ(imp->naoProcessada, c.naoProcessada);
        // The delete must refuse by itself, with the same message the query gave, even when the
        // caller ignores that query. Returning normally counts as a failure.
        try {
            MedicosRegras::eliminaMedico(db(), m);
            ADD_FAILURE() << "deleted";
        } catch (const zk::Error& e) {
            EXPECT_EQ(e.message(), imp->mensagem);
        }
        EXPECT_EQ(quantos(m), 1);
        // The refusal leaves by an exception, so this proves that a transaction opened on the way
        // was closed before it reached the caller.
        EXPECT_FALSE(db().inTransaction());
    }
    // The opposite case: with no usage there is no impediment, the row goes, and the transaction
    // is finished on the normal path too.
    const int livre = medico();
    EXPECT_FALSE(MedicosRegras::impedimentoEliminacao(db(), livre).has_value());
    MedicosRegras::eliminaMedico(db(), livre);
    EXPECT_EQ(quantos(livre), 0);
    EXPECT_FALSE(db().inTransaction());
    // The row is already gone, and deleting a professional who does not exist is an error, not a
    // silent success.
    EXPECT_THROW(MedicosRegras::eliminaMedico(db(), livre), zk::Error);
}

TEST_F(MedicosRegrasTest, ListingByCityHasActiveProfessionalsOfRegisteredCitiesOnly)
{
    // Two real cities are taken in name order, so a comes before b in the expected listing
    // whatever names the database holds.
    const auto cidades = Sql::rows(db(), QStringLiteral("SELECT FIRST 2 ID_CIDADE, NOME FROM CIDADES ORDER BY NOME"));
    ASSERT_EQ(cidades.size(), 2u);
    const int a = cidades[0].value(0).toInt(), b = cidades[1].value(0).toInt();
    // Creates a professional and then sets name, city and inactive mark, the three values that
    // decide whether and where he is listed.
    const auto com = [&](const char* nome, const QVariant& cidade, const QVariant& inativo) {
        const int id = medico();
        Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET NOME = :N, CIDADE = :C, INATIVO = :I WHERE ID_MEDICO = :ID"),
            { { QStringLiteral("N"), QString::fromLatin1(nome) }, { QStringLiteral("C"), cidade },
                { QStringLiteral("I"), inativo }, { QStringLiteral("ID"), id } });
        return id;
    };
    const QVariant nulo(QMetaType(QMetaType::Int));
    // Inserted against the expected order, with the later city first and BETO before ALICE, so a
    // listing that merely followed insertion would fail.
    com("ZECA", b, nulo);
    // An inactive mark of 0 counts as active, just like the null of the other rows; only the 1
    // below removes a professional.
    com("BETO", a, 0);
    com("ALICE", a, nulo);
    com("SEM CIDADE", nulo, nulo);
    com("CIDADE INEXISTENTE", 99999999, nulo);
    com("INATIVO", a, 1);
    QStringList todas;
    // City 0 means no filter. The rows with no city, with an id absent from CIDADES and with the
    // inactive mark must all be missing, which leaves three of the six.
    for (const auto& l : MedicosRegras::porCidade(db(), 0))
        todas << l.cidade + QLatin1Char('/') + l.nome;
    EXPECT_EQ(todas,
        (QStringList { cidades[0].value(1).toString() + QStringLiteral("/ALICE"),
            cidades[0].value(1).toString() + QStringLiteral("/BETO"),
            cidades[1].value(1).toString() + QStringLiteral("/ZECA") }));
    // With a city given, only its own professionals remain: ZECA for b.
    EXPECT_EQ(MedicosRegras::porCidade(db(), b).size(), 1);
}

} // namespace
