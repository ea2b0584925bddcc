// The exams due on an ASO printed ahead of the exam: the due test as one
// table, the list's pieces, and the group query, list and listing mark over
// a real database.
#include "printing/ExamesDevidos.h"

#include "../pcmso/AnosBaseFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ExamesDevidos;

namespace {

// One row of the rule table. The rows fill it by position with all fourteen values, so a field
// added in the middle shifts the later ones, and bool and int convert into each other without an
// error. The defaults never come into play here.
struct Caso {
    const char* nome;
    int tipo;
    QDate dataAso;
    bool temFicha;
    const char* resultado;
    QDate ultimaData;
    int mesesApos = 12;
    int mesesPeriodicidade = 12;
    int grau = 0;
    int obrigatorio = 0;
    bool ignorarGlobal = false;
    bool ignorarNaTela = false;
    bool flag = true;
    bool devido;
};

// Each row changes one or two inputs around the same last exam of 10 January 2024, so a failing
// name points at the rule that moved. Due means strictly after the expiry date: with 12 months, an
// ASO of 10/01/2025 is not due and one of 11/01/2025 is.
TEST(ExamesDevidosRegra, PeriodicidadeIncluirExame)
{
    const QDate jan24(2024, 1, 10);
    // A null QDate stands both for an ASO without date and for an exam that was never done.
    const QDate nada;
    // clang-format off
    const Caso casos[] = {
        { "sem ficha: devido sem olhar datas", Periodico, nada, false, "", nada, 12, 12, 0, 0, false, false, true, true },
        { "sem ficha, tipo sem a marca", Periodico, QDate(2025, 6, 1), false, "", nada, 12, 12, 0, 0, false, false, false, false },
        { "N: no dia do vencimento fica fora", Periodico, QDate(2025, 1, 10), true, "N", jan24, 12, 12, 0, 0, false, false, true, false },
        { "N: no dia seguinte entra", Periodico, QDate(2025, 1, 11), true, "N", jan24, 12, 12, 0, 0, false, false, true, true },
        { "A e E também valem", Retorno, QDate(2024, 6, 1), true, "A", jan24, 12, 12, 0, 0, false, false, true, false },
        { "E na mudança", Mudanca, QDate(2024, 6, 1), true, "E", jan24, 12, 12, 0, 0, false, false, true, false },
        { "T não vale", Periodico, QDate(2024, 2, 1), true, "T", jan24, 12, 12, 0, 0, false, false, true, true },
        { "D não vale", Periodico, QDate(2024, 2, 1), true, "D", jan24, 12, 12, 0, 0, false, false, true, true },
        { "pendente não vale", Periodico, QDate(2024, 2, 1), true, "", jan24, 12, 12, 0, 0, false, false, true, true },
        { "ficha sem o exame", Periodico, QDate(2024, 2, 1), true, "", nada, 12, 12, 0, 0, false, false, true, true },
        { "0 meses: no dia do exame fica fora", Periodico, jan24, true, "N", jan24, 12, 0, 0, 0, false, false, true, false },
        { "0 meses: depois do exame entra", Periodico, QDate(2024, 1, 11), true, "N", jan24, 12, 0, 0, 0, false, false, true, true },
        { "admissional usa os meses após admissão", Admissional, QDate(2024, 8, 1), true, "N", jan24, 6, 24, 0, 0, false, false, true, true },
        { "admissional dentro dos meses", Admissional, QDate(2024, 7, 10), true, "N", jan24, 6, 1, 0, 0, false, false, true, false },
        { "demissional grau 2: 4 meses", Demissional, QDate(2024, 5, 10), true, "N", jan24, 12, 12, 2, 0, false, false, true, false },
        { "demissional grau 2: depois de 4 meses", Demissional, QDate(2024, 5, 11), true, "N", jan24, 12, 12, 2, 0, false, false, true, true },
        { "demissional sem CNAE: 4 meses", Demissional, QDate(2024, 5, 10), true, "N", jan24, 0, 0, 0, 0, false, false, true, false },
        { "demissional grau 3: 3 meses", Demissional, QDate(2024, 4, 11), true, "N", jan24, 12, 12, 3, 0, false, false, true, true },
        { "demissional grau 4: 3 meses", Demissional, QDate(2024, 4, 10), true, "N", jan24, 12, 12, 4, 0, false, false, true, false },
        { "demissional grau 4: depois de 3 meses", Demissional, QDate(2024, 4, 11), true, "N", jan24, 12, 12, 4, 0, false, false, true, true },
        { "obrigatório mesmo em dia", Periodico, QDate(2024, 2, 1), true, "N", jan24, 12, 12, 0, 1, false, false, true, true },
        { "parâmetro ignora a periodicidade", Periodico, QDate(2024, 2, 1), true, "N", jan24, 12, 12, 0, 0, true, false, true, true },
        { "caixa ignora a periodicidade", Periodico, QDate(2024, 2, 1), true, "N", jan24, 12, 12, 0, 0, false, true, true, true },
        { "ignorar não alarga o tipo", Periodico, QDate(2024, 2, 1), true, "N", jan24, 12, 12, 0, 1, true, true, false, false },
        { "data vazia: com ficha e sem vencimento fica fora", Periodico, nada, true, "T", jan24, 12, 12, 0, 0, false, false, true, false },
        { "data vazia: com ficha em dia fica fora", Periodico, nada, true, "N", jan24, 12, 12, 0, 0, false, false, true, false },
        { "data vazia: obrigatório entra", Periodico, nada, true, "N", jan24, 12, 12, 0, 1, false, false, true, true },
        { "data vazia: parâmetro entra", Periodico, nada, true, "", nada, 12, 12, 0, 0, true, false, true, true },
        { "data vazia: caixa entra", Periodico, nada, true, "", nada, 12, 12, 0, 0, false, true, true, true },
    };
    // clang-format on
    for (const Caso& k : casos) {
        // A fresh input for each row keeps the marks and dates of the row before from leaking into
        // this one.
        Entrada e;
        e.tipo = k.tipo;
        e.dataAso = k.dataAso;
        e.exame.codigo = QStringLiteral("AUD");
        // Only the mark of the row's own kind is set. A row with the flag false must stay out even
        // when the exam is obligatory and both ignore switches are on.
        e.exame.tipos[k.tipo] = k.flag;
        // The admission rows give the two month fields opposite answers. With 6 and 24, 10 January
        // runs out on 10 July, so 1 August is due, while 24 months would still hold. With 6 and 1,
        // 10 July is not due, while one month would have run out.
        e.exame.mesesAposAdmissao = k.mesesApos;
        e.exame.mesesPeriodicidade = k.mesesPeriodicidade;
        e.exame.periodicidadeObrigatorio = k.obrigatorio;
        e.temFicha = k.temFicha;
        // N, A and E count as a done exam; T, D and the empty text of a pending one do not, so
        // those rows are due within the 12 months when the ASO has a date.
        e.ultimoResultado = QString::fromLatin1(k.resultado);
        e.ultimaData = k.ultimaData;
        // The degree matters to the dismissal rows alone: 3 and 4 give three months, so 10 January
        // holds up to 10 April, and 0 and 2 give four, up to 10 May. The row with both month
        // fields at 0 shows that they are not read for this kind.
        e.grauRiscoCnae = k.grau;
        e.ignorarGlobal = k.ignorarGlobal;
        e.ignorarNaTela = k.ignorarNaTela;
        // An expectation, not an assertion, so one wrong row does not hide the ones after it.
        EXPECT_EQ(PeriodicidadeIncluirExame(e), k.devido) << k.nome;
    }
}

// The pieces are compared to the last space, because the list is made by joining them and a lost
// blank would change the printed line.
TEST(ExamesDevidosRegra, PecasDaListaESemExames)
{
    // A day and a month of one digit show that both are padded to two.
    const QDate data(2025, 3, 7);
    struct P {
        bool resultado, mostraData;
        QDate data;
        const char* peca;
    };
    // With results shown, the blank for writing one appears only where no date is printed: a known
    // date gives the same piece as without results. A date that is shown but unknown leaves a line
    // to fill in by hand.
    const P casos[] = {
        { false, true, data, " - ECG (07/03/2025)" },
        { false, true, QDate(), " - ECG (____/____/____) " },
        { false, false, data, " - ECG" },
        { true, true, data, " - ECG (07/03/2025)" },
        { true, true, QDate(), " - ECG (____/____/____)__________ " },
        { true, false, data, " - ECG (__________) " },
    };
    for (const P& k : casos) {
        Parametros p;
        p.mostrarResultado = k.resultado;
        p.mostrarData = k.mostraData;
        EXPECT_EQ(pecaDaLista(QStringLiteral("ECG"), p, k.data), QString::fromUtf8(k.peca));
    }
    // The message is chosen by number: 5 and 6 have a text each, and 0 gives none.
    EXPECT_EQ(textoSemExames(5), QStringLiteral("EXAMES COMPLEMENTARES A CRITÉRIO MÉDICO"));
    EXPECT_EQ(textoSemExames(6), QStringLiteral("EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO"));
    EXPECT_TRUE(textoSemExames(0).isEmpty());
}

// One client with a group of four exams for a single sector and function. The tests add employees
// and records to it and ask what is due.
class ExamesDevidosTest : public zktest::DbTest {
protected:
    // The order matters: the client's id goes into the sector, the function and the years, and the
    // group's id must be known before its exam rows are written.
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        auto& c = db();
        cliente = zktest::makeClient(c);
        setor = zktest::makeSector(c, cliente);
        funcao = zktest::makeFunction(c, cliente);
        // The first description is the beginning of the second, which would expose any search for
        // an exam by its text instead of its code.
        for (const auto& [cod, desc] : { std::pair { "AUD", "AUDIOMETRIA" }, std::pair { "AUT", "AUDIOMETRIA TONAL" },
                 std::pair { "ECG", "ELETROCARDIOGRAMA" }, std::pair { "EEG", "ELETROENCEFALOGRAMA" } })
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                               "'COMPLEMENT', :C, :D, '')"),
                { { QStringLiteral("C"), QString::fromLatin1(cod) },
                    { QStringLiteral("D"), QString::fromLatin1(desc) } });
        escopoteste::anoBase(c, cliente, 2023);
        // A group of an older year holds nothing: the client's own last year counts.
        escopoteste::grupo(c, cliente, setor, 2023, QStringLiteral("VELHO"), { funcao });
        escopoteste::anoBase(c, cliente, 2024);
        // Only the id of the 2024 group is kept; the exam rows below and the direct calls in the
        // tests use this one.
        grupo = escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("G"), { funcao });
        // The third argument is the periodic mark, and the other kinds are always marked. EEG is
        // therefore left out of a periodic ASO but belongs to a dismissal one.
        linha("AUD", "S", QVariant(12));
        linha("AUT", "S", QVariant(12));
        linha("ECG", "S", QVariant(QMetaType::fromType<int>())); // months null: 0
        linha("EEG", "N", QVariant(12));
        // An UPDATE adds no row, so these values take hold only where the table already has one.
        // With both display switches off, the list holds bare descriptions, and message 6 is the
        // one expected when nothing is due.
        Sql::exec(c,
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET PERIODICIDADE_IGNORAR = 0, MOSTRAR_RESULTADO_EXAMES_ASO = 0, "
                           "MOSTRAR_DATA_EXAMES_NO_ASO = 0, MOSTRA_MENS_ASO_EXAM_CRITE_MED = 6"));
    }

    // Adds one exam to the current group, so it needs the group's id to be set first. A typed null
    // may be passed as the months.
    void linha(const char* exame, const char* periodico, const QVariant& meses)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                           "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (:E, :X, 'S', :P, 'S', 'S', "
                           "'S', 12, :M)"),
            { { QStringLiteral("E"), grupo }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("P"), QString::fromLatin1(periodico) }, { QStringLiteral("M"), meses } });
    }

    // Every employee made here works in the sector and function of the group, the pair from which
    // the listing's mark finds the exams.
    int empregado(const char* nome)
    {
        return zktest::makeEmployee(
            db(), cliente, { { "NOME", nome }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
    }

    // Each call opens a record of its own for one exam, with the same day as record date and
    // marking date. An employee can so have a different last date for each exam.
    void exame(int idEmpregado, const QDate& data, const char* exame, const char* resultado)
    {
        const int f = zktest::makeRecord(db(), idEmpregado, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", data } });
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                           "VALUES (:F, :X, :D, :R)"),
            { { QStringLiteral("F"), f }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("D"), data }, { QStringLiteral("R"), QString::fromLatin1(resultado) } });
    }

    int cliente = 0, setor = 0, funcao = 0, grupo = 0;
};

// With the last argument false the periodic mark filters the rows and EEG is missing; with true
// all four come back. The codes are compared in order, so the sorting is tested too.
TEST_F(ExamesDevidosTest, GroupQueryFollowsTheKindUnlessTheBoxDropsIt)
{
    QStringList periodicos, todos;
    for (const auto& x : examesDoGrupo(db(), grupo, Periodico, false))
        periodicos << x.codigo;
    for (const auto& x : examesDoGrupo(db(), grupo, Periodico, true))
        todos << x.codigo;
    EXPECT_EQ(periodicos, QStringList({ "AUD", "AUT", "ECG" }));
    EXPECT_EQ(todos, QStringList({ "AUD", "AUT", "ECG", "EEG" }));
    // Group 0, the value when there is no group, gives an empty list and not an error.
    EXPECT_TRUE(examesDoGrupo(db(), 0, Periodico, false).isEmpty());
    // Position 2 is ECG by the order checked above; its months were stored as null and must be
    // read as 0.
    EXPECT_EQ(examesDoGrupo(db(), grupo, Periodico, false).at(2).mesesPeriodicidade, 0);
}

// Goes from the plain list to the listing's mark and then to an ASO without date. The later steps
// change the options and the tables, so their order counts.
TEST_F(ExamesDevidosTest, DueListOfEmployeesWithAndWithoutHistory)
{
    auto& c = db();
    const int novo = empregado("NOVO");
    const int antigo = empregado("ANTIGO");
    // For an ASO of 1 June 2024, AUD holds until 10 January 2025 and AUT ran out on 10 January
    // 2024. ECG has 0 months, so it is due from 2 March 2024.
    exame(antigo, QDate(2024, 1, 10), "AUD", "N");
    exame(antigo, QDate(2024, 3, 1), "ECG", "N");
    exame(antigo, QDate(2023, 1, 10), "AUT", "N");
    Opcoes o;
    o.tipo = Periodico;
    o.dataAso = QDate(2024, 6, 1);
    const Parametros p = parametros(c);
    EXPECT_EQ(p.mensagemSemExames, 6);

    const Lista n = listaDevida(c, grupo, o, p, novo, cliente);
    EXPECT_EQ(n.codigos, QStringList({ "AUD", "AUT", "ECG" }));
    // Every piece brings its own leading separator, so the joined text starts with one as well.
    EXPECT_EQ(n.texto, QStringLiteral(" - AUDIOMETRIA - AUDIOMETRIA TONAL - ELETROCARDIOGRAMA"));
    // AUD still valid, AUT out of date, ECG with null months due after its date.
    EXPECT_EQ(listaDevida(c, grupo, o, p, antigo, cliente).codigos, QStringList({ "AUT", "ECG" }));
    o.ignorarTipo = true; // widens the query, never the list
    EXPECT_EQ(listaDevida(c, grupo, o, p, antigo, cliente).codigos, QStringList({ "AUT", "ECG" }));
    // Put back so that the mark below is asked with the options of the first list.
    o.ignorarTipo = false;

    // The listing's mark follows each row's own employee, and compares codes:
    // AUDIOMETRIA is part of AUDIOMETRIA TONAL's text but is not due.
    const auto marca = [&](int emp, const char* x) {
        return FazerExame(c, o, p, cliente, setor, funcao, emp, QString::fromLatin1(x));
    };
    EXPECT_TRUE(marca(novo, "AUD"));
    EXPECT_FALSE(marca(antigo, "AUD"));
    EXPECT_TRUE(marca(antigo, "AUT"));
    EXPECT_FALSE(marca(novo, "EEG"));
    // A new sector has no group, so nothing is due there, although the same employee is due AUD in
    // the group's sector.
    EXPECT_FALSE(FazerExame(c, o, p, cliente, zktest::makeSector(c, cliente), funcao, novo, QStringLiteral("AUD")));

    // An empty ASO date lists only the employee without records.
    o.dataAso = QDate();
    EXPECT_EQ(listaDevida(c, grupo, o, p, novo, cliente).codigos.size(), 3);
    const Lista vazia = listaDevida(c, grupo, o, p, antigo, cliente);
    EXPECT_TRUE(vazia.codigos.isEmpty());
    EXPECT_EQ(vazia.texto, QStringLiteral("EXAMES COMPLEMENTARES INEXISTENTES PARA A FUNÇÃO"));
    // The parameters are read again after each change of the tables, since p still carries message
    // 6.
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRA_MENS_ASO_EXAM_CRITE_MED = 0"));
    EXPECT_TRUE(listaDevida(c, grupo, o, parametros(c), antigo, cliente).texto.isEmpty());
    // Obligatory skips the date check, so AUD alone comes back for an ASO without date; AUT and
    // ECG stay out.
    Sql::exec(c, QStringLiteral("UPDATE TIPO_EXAME SET PERIODICIDADE_OBRIGATORIO = 1 WHERE CODIGO = 'AUD'"));
    EXPECT_EQ(listaDevida(c, grupo, o, parametros(c), antigo, cliente).codigos, QStringList({ "AUD" }));
}

// The same records are judged twice, before and after the client gets a CNAE of degree 3. Only the
// window changes, from four months to three.
TEST_F(ExamesDevidosTest, DismissalWindowFromTheClientsCnaeDegree)
{
    auto& c = db();
    const int emp = empregado("DEMITIDO");
    exame(emp, QDate(2024, 1, 10), "AUD", "N");
    // ECG has null months and would be due at once if they were read. It stays out of the first
    // list, so a dismissal goes by the degree alone.
    exame(emp, QDate(2024, 1, 10), "ECG", "A");
    Opcoes o;
    o.tipo = Demissional;
    o.dataAso = QDate(2024, 4, 20); // past 3 months, within 4
    const Parametros p = parametros(c);
    // No CNAE row: degree 0, four months for every exam.
    EXPECT_EQ(listaDevida(c, grupo, o, p, emp, cliente).codigos, QStringList({ "AUT", "EEG" }));
    Sql::exec(c,
        QStringLiteral("UPDATE OR INSERT INTO CNAE (CODIGO, DESCRICAO, RISCO) VALUES ('9999-9', 'X', 3) "
                       "MATCHING (CODIGO)"));
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET CNAE = '9999-9' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } });
    // From 10 January three months end on 10 April, before the ASO of 20 April, so AUD and ECG
    // join the two exams that were never done.
    EXPECT_EQ(listaDevida(c, grupo, o, p, emp, cliente).codigos, QStringList({ "AUD", "AUT", "ECG", "EEG" }));
}

// The records of a run's employees read at once answer each employee as
// reading them alone does: the latest dated result of each exam (a record
// without date last), only the printed client's records say the employee has
// one, and the employees past the first statement's slice are read too.
TEST_F(ExamesDevidosTest, HistoryReadAtOnceForTheRunsEmployees)
{
    auto& c = db();
    // The marking date is fixed at 1 January 2023 on purpose: counted from it, every exam would
    // have run out by June 2024, so the expected lists hold only if the record's own date is used.
    // A client of 0 leaves the choice to makeRecord.
    const auto registro = [&](int emp, const QVariant& data, const char* x, const char* resultado, int outroCliente) {
        zktest::Campos campos { { "TIPO_EXAME", "1" }, { "DATA_EXAME", data } };
        if (outroCliente)
            campos.insert(QStringLiteral("ID_CLIENTE"), outroCliente);
        const int f = zktest::makeRecord(c, emp, campos);
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                           "VALUES (:F, :X, '2023-01-01', :R)"),
            { { QStringLiteral("F"), f }, { QStringLiteral("X"), QString::fromLatin1(x) },
                { QStringLiteral("R"), QString::fromLatin1(resultado) } });
    };
    QVector<int> todos;
    for (int i = 0; i < 203; ++i)
        todos << empregado(QStringLiteral("EMPREGADO %1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData());
    // The older valid AUD and the undated failed AUT must not win.
    registro(todos[0], QDateTime(QDate(2023, 1, 10), QTime()), "AUD", "T", 0);
    registro(todos[0], QDateTime(QDate(2024, 1, 10), QTime()), "AUD", "N", 0);
    // A typed null binds as an empty date. It is written before the dated AUT, which has to win
    // with its N of 1 May 2024.
    registro(todos[0], QVariant(QMetaType::fromType<QDateTime>()), "AUT", "T", 0);
    registro(todos[0], QDateTime(QDate(2024, 5, 1), QTime()), "AUT", "N", 0);
    // Past the first slice of employees.
    registro(todos[201], QDateTime(QDate(2024, 1, 10), QTime()), "AUD", "N", 0);
    // A record with another client only: none with this one.
    registro(todos[150], QDateTime(QDate(2024, 1, 10), QTime()), "AUD", "N", zktest::makeClient(c));

    QVector<QPair<int, int>> pares;
    for (const int e : todos)
        pares.push_back({ e, cliente });
    Opcoes o;
    o.tipo = Periodico;
    o.dataAso = QDate(2024, 6, 1);
    const Parametros p = parametros(c);
    // Read once for all the pairs and for the kind of the ASO; the loop below then takes each
    // employee's answer from it.
    const Historico h = historico(c, pares, o.tipo);
    const QVector<ExameGrupo> exames = examesDoGrupo(c, grupo, o.tipo, o.ignorarTipo);
    struct Caso {
        int empregado;
        QStringList devidos;
    };
    // The first employee has AUD until 10 January 2025 and AUT until 1 May 2025, which leaves ECG.
    // The last one has no record at all and must match the one whose record belongs to another
    // client.
    const Caso casos[] = {
        { todos[0], { "ECG" } },
        { todos[201], { "AUT", "ECG" } },
        { todos[150], { "AUD", "AUT", "ECG" } },
        { todos[100], { "AUD", "AUT", "ECG" } },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.empregado);
        // The first call answers from the history and the exams already read, the second from the
        // database for this employee alone; both must give the same codes.
        EXPECT_EQ(listaDevida(exames, h, o, p, k.empregado, cliente).codigos, k.devidos);
        EXPECT_EQ(listaDevida(c, grupo, o, p, k.empregado, cliente).codigos, k.devidos);
    }
    // An employee the history was not read for has no record in it.
    EXPECT_EQ(listaDevida(exames, Historico(), o, p, todos[0], cliente).codigos, QStringList({ "AUD", "AUT", "ECG" }));
}

} // namespace
