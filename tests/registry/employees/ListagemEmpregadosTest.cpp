// The employee listings over a small client: every filter of the selected
// client's listing as a table of cases, the checks in order, the sorts, the
// active period, the record-text filter and the latest exam; across clients
// the total of lives, the birthday month and ranges (also across the year
// end), the holding and the clients without employees.
#include "registry/employees/ListagemEmpregados.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

// Readable failures: names instead of bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace L = ListagemEmpregados;
using zktest::Campos;

namespace {

// Yields a local date and time as a QVariant, ready to be a field value. The hour defaults to
// midnight; the one call that passes 15 needs a time later than the start of the day.
QVariant dia(int a, int m, int d, int h = 0)
{
    return QDateTime(QDate(a, m, d), QTime(h, 0));
}

// Keeps the order of the rows, so a comparison with a QStringList checks which employees came back
// and also how they were sorted. A duplicated row shows up as a repeated name.
QStringList nomes(const std::vector<L::Linha>& ls)
{
    QStringList s;
    for (const L::Linha& l : ls)
        s << l.nome;
    return s;
}

// Same reduction for birthday rows, which are a separate type, so both kinds of result can be
// compared with plain lists of names.
QStringList nomes(const std::vector<L::Aniversariante>& ls)
{
    QStringList s;
    for (const L::Aniversariante& l : ls)
        s << l.nome;
    return s;
}

// Turns a validation failure into a string that can be compared. An empty result means that f ran
// without a ValidationError; an exception of another type is not caught here and fails the test.
QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const zk::ValidationError& e) {
        return e.message();
    }
    return {};
}

// One client: three sectors (two with codes above 1,000,000), two functions,
// six employees created out of name order so code order differs from names.
class ListagemClienteTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "FUNDIÇÃO ALFA" } });
        // The second client has an employee also called ANA. If a listing lost its restriction to
        // cli, ANA would appear twice in the expected lists.
        outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRO CLIENTE" } });
        s1 = zktest::makeSector(db(), cli, { { "CODIGO", 1000001 }, { "DESCRICAO", "ALMOXARIFADO" } });
        s2 = zktest::makeSector(db(), cli, { { "CODIGO", 1000002 }, { "DESCRICAO", "CORTE" } });
        s3 = zktest::makeSector(db(), cli, { { "DESCRICAO", "PINTURA" } });
        f1 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AUXILIAR" } });
        f2 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "OPERADOR" } });
        // The creation order DIEGO, ANA, FELIPE, BRUNO, EVA, CARLA is exactly what the OrdemCodigo
        // cases expect. Reordering these calls changes the codes and breaks those cases.
        emp("DIEGO", s1, f2, { { "SEXO", "M" }, { "READMITIDO", "S" }, { "CPF", "11144477735" }, { "NR_PASTA", 20 } });
        // ANA, EVA and CARLA get no SEXO here, so the feminine case relies on the value that
        // makeEmployee fills in.
        emp("ANA", s1, f1, { { "CPF", "52998224725" }, { "MATRICULA_NO_EMPREGADOR", "M1" }, { "NR_PASTA", 10 } });
        // Folder 2,000,000,000 still fits a 32-bit integer but lies above 999,999,999, which lets
        // the folder cases tell a real upper limit from none.
        emp("FELIPE", s3, f2, { { "SEXO", "M" }, { "NR_PASTA", 2000000000 } });
        emp("BRUNO", s2, f2,
            { { "SEXO", "M" }, { "DEMITIDO", "S" }, { "DATA_DEMISSAO", dia(2023, 6, 1) }, { "NR_PASTA", 15 } });
        // EVA is both transferred and dismissed, so she must appear under either status and stay
        // out of the active list.
        emp("EVA", s2, f1,
            { { "TRANSF", "S" }, { "DEMITIDO", "S" }, { "DATA_DEMISSAO", dia(2023, 7, 1) }, { "NR_PASTA", 5 } });
        // CARLA covers two kinds of missing value: a CPF made only of spaces, which must count as
        // absent, and an explicit null admission date, which emp() must not replace with its
        // default.
        emp("CARLA", s3, f1, { { "CPF", "   " }, { "DATA_ADMISSAO", QVariant() }, { "NR_PASTA", 25 } });
        const int so = zktest::makeSector(db(), outro);
        const int fo = zktest::makeFunction(db(), outro);
        zktest::makeEmployee(db(), outro, { { "NOME", "ANA" }, { "CODIGO_SETOR", so }, { "CODIGO_FUNCAO", fo } });
    }
    // Takes the fields by value, so it can complete its own copy before creating the employee
    // under cli.
    int emp(const char* nome, int setor, int funcao, Campos c = {})
    {
        c.insert(QStringLiteral("NOME"), QString::fromUtf8(nome));
        c.insert(QStringLiteral("CODIGO_SETOR"), setor);
        c.insert(QStringLiteral("CODIGO_FUNCAO"), funcao);
        // Tests for the key, not for a null value: a caller who passes a null DATA_ADMISSAO keeps
        // it, and one who passes nothing gets 1 January 2020.
        if (!c.contains(QStringLiteral("DATA_ADMISSAO")))
            c.insert(QStringLiteral("DATA_ADMISSAO"), dia(2020, 1, 1));
        return zktest::makeEmployee(db(), cli, c);
    }
    // The smallest filter for the main client. Status and order keep their defaults, which give
    // the employees who are not dismissed, sorted by name.
    L::FiltroCliente filtro() const
    {
        L::FiltroCliente f;
        f.idCliente = cli;
        f.tipo = L::Sintetico;
        return f;
    }
    int cli = 0, outro = 0, s1 = 0, s2 = 0, s3 = 0, f1 = 0, f2 = 0;
};

// Each case changes one fresh filter and names the exact rows expected, in name order. The
// employees left out matter as much as those listed, since an ignored filter would return too
// many.
TEST_F(ListagemClienteTest, CadaFiltroListaSoOsSeus)
{
    using Ajuste = std::function<void(L::FiltroCliente&)>;
    // Lifts the default status so that a case can test its own filter over all six employees.
    // Without it BRUNO and EVA would be missing because they are dismissed, whatever the other
    // filter did.
    const auto todos = [](L::FiltroCliente& f) { f.comum.status = L::TodosStatus; };
    struct Caso {
        const char* nome;
        Ajuste ajuste;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        { "ativos", [](L::FiltroCliente&) {}, { "ANA", "CARLA", "DIEGO", "FELIPE" } },
        { "demitidos", [](L::FiltroCliente& f) { f.comum.status = L::Demitidos; }, { "BRUNO", "EVA" } },
        { "readmitidos", [](L::FiltroCliente& f) { f.comum.status = L::Readmitidos; }, { "DIEGO" } },
        { "transferidos", [](L::FiltroCliente& f) { f.comum.status = L::Transferidos; }, { "EVA" } },
        { "todos", todos, { "ANA", "BRUNO", "CARLA", "DIEGO", "EVA", "FELIPE" } },
        { "masculino",
            [&](L::FiltroCliente& f) {
                todos(f);
                f.comum.sexo = L::Masculino;
            },
            { "BRUNO", "DIEGO", "FELIPE" } },
        { "feminino ativos", [](L::FiltroCliente& f) { f.comum.sexo = L::Feminino; }, { "ANA", "CARLA" } },
        { "admissão nula",
            [&](L::FiltroCliente& f) {
                todos(f);
                f.comum.admissaoNula = true;
            },
            { "CARLA" } },
        { "com CPF",
            [&](L::FiltroCliente& f) {
                todos(f);
                f.cpf = L::ComValor;
            },
            { "ANA", "DIEGO" } },
        { "sem CPF (nulo ou em branco)",
            [&](L::FiltroCliente& f) {
                // BRUNO, EVA and FELIPE were created without a CPF and CARLA with blanks only.
                // Together with the two names of the previous case they make up all six, so nobody
                // falls in both halves or in neither.
                todos(f);
                f.cpf = L::SemValor;
            },
            { "BRUNO", "CARLA", "EVA", "FELIPE" } },
        { "com matrícula",
            [&](L::FiltroCliente& f) {
                todos(f);
                f.matricula = L::ComValor;
            },
            { "ANA" } },
        { "sem matrícula",
            [&](L::FiltroCliente& f) {
                todos(f);
                f.matricula = L::SemValor;
            },
            { "BRUNO", "CARLA", "DIEGO", "EVA", "FELIPE" } },
        { "um setor",
            [&](L::FiltroCliente& f) {
                todos(f);
                // Only the list of codes is set here and the "varios" flag keeps its default,
                // which covers the choice of a single sector.
                f.setores.codigos = { s1 };
            },
            { "ANA", "DIEGO" } },
        { "dois setores acima de 1.000.000",
            [&](L::FiltroCliente& f) {
                todos(f);
                // The braces fill the "varios" flag and then the codes. Both codes are above
                // 1,000,000, and both must be honoured: s1 brings ANA and DIEGO, s2 brings BRUNO
                // and EVA.
                f.setores = { true, { s1, s2 } };
            },
            { "ANA", "BRUNO", "DIEGO", "EVA" } },
        { "funções",
            [&](L::FiltroCliente& f) {
                todos(f);
                f.funcoes = { true, { f1 } };
            },
            { "ANA", "CARLA", "EVA" } },
        { "pastas 10 a 20",
            [&](L::FiltroCliente& f) {
                todos(f);
                // Both ends are inclusive: ANA has folder 10 and DIEGO folder 20, with BRUNO at 15
                // between them. EVA at 5 and CARLA at 25 fall just outside.
                f.comum.filtrarPastas = true;
                f.comum.pasta1 = 10;
                f.comum.pasta2 = 20;
            },
            { "ANA", "BRUNO", "DIEGO" } },
        { "até a pasta 999999999 é um limite",
            [&](L::FiltroCliente& f) {
                todos(f);
                // The folder range keeps its default ends. FELIPE, at 2,000,000,000, is above the
                // final folder of 999,999,999 and drops out, so the default is a true limit and
                // not a mark for "no end".
                f.comum.filtrarPastas = true;
            },
            { "ANA", "BRUNO", "CARLA", "DIEGO", "EVA" } },
        { "até a pasta 9999999999 tira o limite",
            [&](L::FiltroCliente& f) {
                todos(f);
                f.comum.filtrarPastas = true;
                // This constant is the value that removes the upper limit, so FELIPE comes back.
                f.comum.pasta2 = L::kSemPastaFinal;
            },
            { "ANA", "BRUNO", "CARLA", "DIEGO", "EVA", "FELIPE" } },
        { "até a pasta além do inteiro",
            [&](L::FiltroCliente& f) {
                todos(f);
                f.comum.filtrarPastas = true;
                f.comum.pasta1 = 16;
                // The end does not fit 32 bits. Cut down to them it would become 705,032,704 and
                // FELIPE, at 2,000,000,000, would be lost; with the full value, folders 20, 25 and
                // 2,000,000,000 all pass the start of 16.
                f.comum.pasta2 = 5000000000LL;
            },
            { "CARLA", "DIEGO", "FELIPE" } },
    };
    for (const Caso& c : casos) {
        // A new filter for each case keeps one adjustment from leaking into the next.
        L::FiltroCliente f = filtro();
        c.ajuste(f);
        EXPECT_EQ(nomes(L::linhas(db(), f)), c.esperado) << c.nome;
    }
}

// Checks the sort of each listing type over all six employees, whose names, codes, folders,
// sectors and functions all give different orders.
TEST_F(ListagemClienteTest, OrdemDeCadaTipo)
{
    struct Caso {
        L::Tipo tipo;
        L::Ordem ordem;
        QStringList esperado;
    };
    // By sector, the function comes before the name: in CORTE, EVA (AUXILIAR) precedes BRUNO
    // (OPERADOR). By function, the name follows directly: CARLA of PINTURA precedes EVA of CORTE.
    // Folders sort as numbers, since as text 5 would come last instead of first.
    const QList<Caso> casos = {
        { L::PorSetor, L::OrdemNome, { "ANA", "DIEGO", "EVA", "BRUNO", "CARLA", "FELIPE" } },
        { L::PorFuncao, L::OrdemNome, { "ANA", "CARLA", "EVA", "BRUNO", "DIEGO", "FELIPE" } },
        { L::Sintetico, L::OrdemNome, { "ANA", "BRUNO", "CARLA", "DIEGO", "EVA", "FELIPE" } },
        { L::Sintetico, L::OrdemCodigo, { "DIEGO", "ANA", "FELIPE", "BRUNO", "EVA", "CARLA" } },
        { L::Analitico, L::OrdemPasta, { "EVA", "ANA", "BRUNO", "DIEGO", "CARLA", "FELIPE" } },
        { L::Analitico, L::OrdemCodigo, { "DIEGO", "ANA", "FELIPE", "BRUNO", "EVA", "CARLA" } },
    };
    for (const Caso& c : casos) {
        L::FiltroCliente f = filtro();
        f.comum.status = L::TodosStatus;
        f.tipo = c.tipo;
        f.ordem = c.ordem;
        EXPECT_EQ(nomes(L::linhas(db(), f)), c.esperado) << c.tipo << "/" << c.ordem;
    }
}

TEST_F(ListagemClienteTest, VerificacoesNaOrdem)
{
    // Every fault at once; mending them one by one shows each message in turn.
    L::FiltroCliente f = filtro();
    // The initial date is left unset on purpose; it is the fault that the first expected message
    // reports.
    f.periodoAtivo = true;
    f.dataFinal = QDate(2024, 1, 1);
    f.comum.filtrarPastas = true;
    f.comum.pasta1 = 30;
    f.comum.pasta2 = 20;
    f.filtrarFicha = true;
    // A condition whose text is only spaces counts as no condition at all, so this list is not
    // empty and yet must be refused.
    f.ficha = { { 1, QStringLiteral("   ") } };
    f.setores.varios = true;
    f.funcoes.varios = true;
    const QString aspas = QStringLiteral("\"");
    // Each entry pairs the message expected now with the change that removes its cause. The first
    // change sets a start of 1 February after the end of 1 January, a new fault that is reported
    // only after the folder check. The later changes set folders 30 to 30 and equal dates, which
    // shows that equal ends are accepted.
    const QList<std::pair<QString, std::function<void()>>> passos = {
        { QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas ou desmarque Periodo Ativo."),
            [&] { f.dataInicial = QDate(2024, 2, 1); } },
        { QStringLiteral("Pasta final menor que pasta inicial."), [&] { f.comum.pasta2 = 30; } },
        { QStringLiteral("Data Inicial maior que Data Final"), [&] { f.dataFinal = QDate(2024, 2, 1); } },
        { QStringLiteral("Você selecionou ") + aspas + QStringLiteral("filtrar dados da Ficha Médica") + aspas
                + QStringLiteral("\nno entanto o filtro não foi realizado."),
            [&] {
                f.ficha = { { 1, QStringLiteral("DOR") } };
            } },
        { QStringLiteral("A opção de setores ") + aspas + QStringLiteral("Mais de um...") + aspas
                + QStringLiteral(" foi marcada, porém não foi selecionado nenhum Setor."),
            [&] { f.setores.codigos = { s1 }; } },
        { QStringLiteral("A opção de setores ") + aspas + QStringLiteral("Mais de uma...") + aspas
                + QStringLiteral(" foi marcada, porém não foi selecionado nenhuma Função."),
            [&] { f.funcoes.codigos = { f1 }; } },
    };
    for (const auto& [esperada, corrige] : passos) {
        // The message is checked before the correction is applied. The call goes through linhas(),
        // which shows that the listing itself runs the checks.
        EXPECT_EQ(mensagem([&] { L::linhas(db(), f); }), esperada);
        corrige();
    }
    // With every fault mended, valida() alone must raise nothing, which mensagem() reports as an
    // empty string.
    EXPECT_EQ(mensagem([&] { L::valida(f); }), QString());
}

class ListagemPeriodoTest : public zktest::DbTest { };

// An employee belongs to the period when admitted no later than its last day and not dismissed
// before its first day. The cases sit on both edges of March 2024.
TEST_F(ListagemPeriodoTest, PeriodoAtivoEOsEmpregadosQueTrabalharamNele)
{
    const int cli = zktest::makeClient(db());
    const int s = zktest::makeSector(db(), cli);
    const int fu = zktest::makeFunction(db(), cli);
    struct Caso {
        const char* nome;
        QVariant admissao, demissao;
        bool listado;
    };
    // The admission at 15:00 on 31 March is later than midnight of the final date, so the limit
    // has to cover the whole last day. A dismissal on 1 March still counts as having worked in the
    // period, while one on 1 February does not.
    const QList<Caso> casos = {
        { "ANTES E ATIVO", dia(2020, 1, 1), {}, true },
        { "ADMITIDO DENTRO", dia(2024, 3, 10), {}, true },
        { "ADMITIDO NO ÚLTIMO DIA À TARDE", dia(2024, 3, 31, 15), {}, true },
        { "DEMITIDO DENTRO", dia(2020, 1, 1), dia(2024, 3, 15), true },
        { "DEMITIDO NO PRIMEIRO DIA", dia(2020, 1, 1), dia(2024, 3, 1), true },
        { "DEMITIDO ANTES", dia(2020, 1, 1), dia(2024, 2, 1), false },
        { "ADMITIDO DEPOIS", dia(2024, 4, 1), {}, false },
    };
    QStringList esperado;
    for (const Caso& c : casos) {
        const QString nome = QString::fromUtf8(c.nome);
        // DEMITIDO follows from the dismissal date, so the flag and the date agree in every case.
        zktest::makeEmployee(db(), cli,
            { { "NOME", nome }, { "CODIGO_SETOR", s }, { "CODIGO_FUNCAO", fu }, { "DATA_ADMISSAO", c.admissao },
                { "DATA_DEMISSAO", c.demissao }, { "DEMITIDO", c.demissao.isNull() ? QVariant() : QVariant("S") } });
        if (c.listado)
            esperado << nome;
    }
    L::FiltroCliente f;
    f.idCliente = cli;
    f.tipo = L::Sintetico;
    // Needed because two of the expected employees are dismissed; the default status would hide
    // them before the period was considered.
    f.comum.status = L::TodosStatus;
    f.periodoAtivo = true;
    f.dataInicial = QDate(2024, 3, 1);
    f.dataFinal = QDate(2024, 3, 31);
    // The cases are written in the order of the rule they test, while the listing comes back by
    // name. No two of these names are first told apart by an accented letter, so the plain string
    // sort gives the same order.
    esperado.sort();
    EXPECT_EQ(nomes(L::linhas(db(), f)), esperado);
}

class ListagemFichaTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = zktest::makeClient(db());
        s = zktest::makeSector(db(), cli);
        fu = zktest::makeFunction(db(), cli);
    }
    // Creates the employee without any medical record; each test adds the records it needs, and
    // some employees are left with none.
    int emp(const char* nome)
    {
        return zktest::makeEmployee(
            db(), cli, { { "NOME", QString::fromUtf8(nome) }, { "CODIGO_SETOR", s }, { "CODIGO_FUNCAO", fu } });
    }
    // Runs the listing with the record filter switched on. The flag must go with the conditions,
    // as filtrarFicha is what asks for them to be applied.
    QStringList com(const CondicoesFicha::Conjunto& ficha)
    {
        L::FiltroCliente f;
        f.idCliente = cli;
        f.tipo = L::Sintetico;
        f.filtrarFicha = true;
        f.ficha = ficha;
        return nomes(L::linhas(db(), f));
    }
    int cli = 0, s = 0, fu = 0;
};

TEST_F(ListagemFichaTest, FiltroDoTextoPelaUltimaFicha)
{
    // The older record has no text and the newest one does, so this employee must be found.
    const int atual = emp("NA ÚLTIMA");
    zktest::makeRecord(db(), atual, { { "DATA_EXAME", dia(2023, 1, 1) } });
    zktest::makeRecord(
        db(), atual, { { "DATA_EXAME", dia(2024, 1, 1) }, { "FICHA_MEMO01", "dor lombar ao carregar" } });
    // The reverse case: DOR LOMBAR is only in the 2022 record and the newest says SEM QUEIXAS. The
    // name is in no expected list, so a search through all records instead of the latest would
    // fail.
    const int antiga = emp("SÓ NA ANTIGA");
    zktest::makeRecord(db(), antiga, { { "DATA_EXAME", dia(2022, 1, 1) }, { "FICHA_MEMO01", "DOR LOMBAR" } });
    zktest::makeRecord(db(), antiga, { { "DATA_EXAME", dia(2024, 2, 1) }, { "FICHA_MEMO01", "SEM QUEIXAS" } });
    emp("SEM FICHA");
    // This text holds an apostrophe and a percent sign, characters with a meaning in SQL, so they
    // must reach the search as ordinary text.
    const int aspas = emp("COM ASPAS");
    zktest::makeRecord(
        db(), aspas, { { "FICHA_MEMO01", "O'BRIEN 50% LOMBAR" }, { "FICHA_MEMO14", "Conclusão: apto" } });

    struct Caso {
        const char* nome;
        CondicoesFicha::Conjunto ficha;
        QStringList esperado;
    };
    // In each condition the number selects the field, 1 for FICHA_MEMO01 and 14 for FICHA_MEMO14,
    // while 0 searches any field. Several conditions must all hold. As wildcards, DOR%CARREGAR and
    // DOR_LOMBAR would both match "dor lombar ao carregar", so their empty lists prove that the
    // signs are taken literally.
    const QList<Caso> casos = {
        { "palavra em minúsculas", { { 1, "Lombar" } }, { "COM ASPAS", "NA ÚLTIMA" } },
        { "aspas são texto", { { 1, "o'brien" } }, { "COM ASPAS" } },
        { "% é texto", { { 1, "50%" } }, { "COM ASPAS" } },
        { "% não é curinga", { { 1, "DOR%CARREGAR" } }, {} },
        { "_ não é curinga", { { 1, "DOR_LOMBAR" } }, {} },
        { "sem acento", { { 14, "conclusao" } }, { "COM ASPAS" } },
        { "qualquer campo", { { 0, "APTO" } }, { "COM ASPAS" } },
        { "todas as condições", { { 1, "LOMBAR" }, { 14, "APTO" } }, { "COM ASPAS" } },
        { "outro campo", { { 2, "LOMBAR" } }, {} },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(com(c.ficha), c.esperado) << c.nome;
}

// Covers the three outcomes for the latest exam: a dismissal exam, another type, and no record.
TEST_F(ListagemFichaTest, UltimoExameComFichaDemissional)
{
    const int dem = emp("DEMITIDO PELA FICHA");
    zktest::makeRecord(db(), dem, { { "TIPO_EXAME", "0" }, { "DATA_EXAME", dia(2020, 1, 1) } });
    // The newer record decides. Its type 4 is shown as DEMISSIONAL and its date also becomes the
    // dismissal date of the row, although the employee was created with no DATA_DEMISSAO.
    zktest::makeRecord(db(), dem, { { "TIPO_EXAME", "4" }, { "DATA_EXAME", dia(2024, 5, 10) } });
    const int per = emp("PERIÓDICO");
    zktest::makeRecord(db(), per, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", dia(2024, 6, 1) } });
    emp("SEM FICHA");
    L::FiltroCliente f;
    f.idCliente = cli;
    f.tipo = L::Sintetico;
    f.mostrarUltimoExame = true;
    const auto ls = L::linhas(db(), f);
    // Stops the test if the rows differ, since the indexes below would otherwise read past the end
    // or look at the wrong employee.
    ASSERT_EQ(nomes(ls), QStringList({ "DEMITIDO PELA FICHA", "PERIÓDICO", "SEM FICHA" }));
    EXPECT_EQ(ls[0].ultimoExame, QStringLiteral("DEMISSIONAL"));
    EXPECT_EQ(ls[0].dataUltimoExame, QDate(2024, 5, 10));
    EXPECT_EQ(ls[0].demissao, QDate(2024, 5, 10));
    EXPECT_EQ(ls[1].ultimoExame, QStringLiteral("PERIÓDICO"));
    EXPECT_FALSE(ls[1].demissao.isValid());
    // An employee without a record keeps a row, with this fixed text in place of an exam type and
    // an invalid date.
    EXPECT_EQ(ls[2].ultimoExame, QStringLiteral("S E M  F I C H A"));
    EXPECT_FALSE(ls[2].dataUltimoExame.isValid());
}

// Clients A and B of holding 1 (B's name is longer than 70 characters), C of
// holding 2, an inactive client D of holding 1, the walk-in client W, and an
// active client E without employees.
class ListagemClientesTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The holdings come first because the clients below refer to them by ID_HOLDING.
        zk::data::Sql::exec(
            db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (1, 'GRUPO UM')"));
        zk::data::Sql::exec(
            db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (2, 'GRUPO DOIS')"));
        a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" }, { "ID_HOLDING", 1 } });
        b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", QString(75, u'B') }, { "ID_HOLDING", 1 } });
        c = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "CEDRO" }, { "ID_HOLDING", 2 } });
        d = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "DELTA" }, { "ID_HOLDING", 1 }, { "ATIVO", "N" } });
        w = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "PARTICULAR" } });
        e = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ECO SEM EMPREGADOS" } });
        sa1 = zktest::makeSector(db(), a, { { "DESCRICAO", "ADM" } });
        sa2 = zktest::makeSector(db(), a, { { "DESCRICAO", "OBRA" } });
        fa1 = zktest::makeFunction(db(), a, { { "DESCRICAO", "PEDREIRO" } });
        fa2 = zktest::makeFunction(db(), a, { { "DESCRICAO", "SERVENTE" } });
        emp(a, "A1", dia(1990, 12, 20), { { "CODIGO_SETOR", sa1 }, { "CODIGO_FUNCAO", fa1 } });
        // A2 is the only dismissed employee here and has a birthday in May, so the status filter
        // decides whether A2 is counted or listed in that month.
        emp(a, "A2", dia(1991, 5, 3),
            { { "CODIGO_SETOR", sa1 }, { "CODIGO_FUNCAO", fa2 }, { "DEMITIDO", "S" },
                { "DATA_DEMISSAO", dia(2023, 1, 1) } });
        // A3 has the only null admission date and a birthday in January, which the range across
        // the year end needs.
        emp(a, "A3", dia(1985, 1, 10),
            { { "CODIGO_SETOR", sa2 }, { "CODIGO_FUNCAO", fa2 }, { "DATA_ADMISSAO", QVariant() } });
        emp(b, "B1", dia(1980, 2, 1));
        emp(b, "B2", dia(1999, 5, 15));
        emp(c, "C1", dia(1970, 5, 1));
        emp(d, "D1", dia(1990, 8, 8));
        emp(w, "W1", dia(1975, 5, 31));
    }
    // The birth date is a required argument because the birthday tests depend on it. As in the
    // other fixture, a null admission date passed by the caller is kept.
    void emp(int cliente, const char* nome, const QVariant& nascimento, Campos campos = {})
    {
        campos.insert(QStringLiteral("NOME"), QString::fromUtf8(nome));
        campos.insert(QStringLiteral("DATA_NASCIMENTO"), nascimento);
        if (!campos.contains(QStringLiteral("DATA_ADMISSAO")))
            campos.insert(QStringLiteral("DATA_ADMISSAO"), dia(2015, 1, 1));
        zktest::makeEmployee(db(), cliente, campos);
    }
    int a = 0, b = 0, c = 0, d = 0, w = 0, e = 0, sa1 = 0, sa2 = 0, fa1 = 0, fa2 = 0;
};

TEST_F(ListagemClientesTest, TotalDeVidas)
{
    using Ajuste = std::function<void(L::FiltroClientes&)>;
    struct Caso {
        const char* nome;
        Ajuste ajuste;
        int total;
    };
    // The first total, 7, is the eight employees less the dismissed A2. It includes D1 of the
    // inactive client, so without a holding the count does not depend on the client being active.
    const QList<Caso> casos = {
        { "todos os clientes", [](L::FiltroClientes&) {}, 7 },
        { "ignorar o avulso", [&](L::FiltroClientes& f) { f.idAvulso = w; }, 6 },
        { "todos os status", [](L::FiltroClientes& f) { f.comum.status = L::TodosStatus; }, 8 },
        { "um cliente", [&](L::FiltroClientes& f) { f.idCliente = a; }, 2 },
        { "demitidos",
            [&](L::FiltroClientes& f) {
                f.idCliente = a;
                f.comum.status = L::Demitidos;
            },
            1 },
        { "setor",
            [&](L::FiltroClientes& f) {
                f.idCliente = a;
                f.setor = sa1;
            },
            1 },
        { "setor, todos os status",
            [&](L::FiltroClientes& f) {
                f.idCliente = a;
                f.setor = sa1;
                f.comum.status = L::TodosStatus;
            },
            2 },
        { "função",
            [&](L::FiltroClientes& f) {
                // A2 and A3 both have function fa2, but A2 is dismissed, which leaves 1.
                f.idCliente = a;
                f.funcao = fa2;
            },
            1 },
        { "admissão nula",
            [&](L::FiltroClientes& f) {
                f.idCliente = a;
                f.comum.admissaoNula = true;
            },
            1 },
        { "nome com mais de 70 letras", [&](L::FiltroClientes& f) { f.idCliente = b; }, 2 },
        { "holding: só clientes ativos",
            [](L::FiltroClientes& f) {
                // With a holding chosen, inactive clients drop out: A1, A3, B1 and B2 count, while
                // D1 does not, although its client belongs to holding 1.
                f.holding = true;
                f.idHolding = 1;
            },
            4 },
        { "holding e um cliente",
            [&](L::FiltroClientes& f) {
                f.holding = true;
                f.idHolding = 1;
                f.idCliente = a;
            },
            2 },
        { "holding de outro cliente",
            [&](L::FiltroClientes& f) {
                // Client and holding must both match. Client a belongs to holding 1, so asking for
                // holding 2 gives zero instead of one condition replacing the other.
                f.holding = true;
                f.idHolding = 2;
                f.idCliente = a;
            },
            0 },
        { "sexo e pastas não contam",
            [](L::FiltroClientes& f) {
                // The total ignores the sex and folder fields, so it stays at the 7 of the
                // unfiltered case.
                f.comum.sexo = L::Masculino;
                f.comum.filtrarPastas = true;
                f.comum.pasta1 = 5;
            },
            7 },
    };
    for (const Caso& x : casos) {
        L::FiltroClientes f;
        x.ajuste(f);
        EXPECT_EQ(L::totalVidas(db(), f), x.total) << x.nome;
    }
}

TEST_F(ListagemClientesTest, AniversariantesDoMesEDasFaixas)
{
    struct Caso {
        const char* nome;
        L::Aniversarios aniv;
        std::function<void(L::FiltroClientes&)> ajuste;
        QStringList esperado;
    };
    const auto nada = [](L::FiltroClientes&) {};
    // The first number is a month; when it is 0, the other four give a range as day, month, day,
    // month. May lists B2 (15th), C1 (1st) and W1 (31st), ordered by client name before day. From
    // 15/12 to 15/01, A1 of 20 December precedes A3 of 10 January, although both belong to one
    // client and a plain sort by month would swap them.
    const QList<Caso> casos = {
        { "maio", { 5 }, nada, { "B2", "C1", "W1" } },
        { "01/05 a 31/05", { 0, 1, 5, 31, 5 }, nada, { "B2", "C1", "W1" } },
        { "15/12 a 15/01: dezembro primeiro", { 0, 15, 12, 15, 1 }, nada, { "A1", "A3" } },
        { "holding 2 pula os de outra holding", { 0, 1, 5, 31, 5 },
            [](L::FiltroClientes& f) {
                f.holding = true;
                f.idHolding = 2;
            },
            { "C1" } },
        { "ignorar o avulso", { 5 }, [&](L::FiltroClientes& f) { f.idAvulso = w; }, { "B2", "C1" } },
        { "demitidos do mês", { 5 }, [](L::FiltroClientes& f) { f.comum.status = L::Demitidos; }, { "A2" } },
        { "um cliente", { 0, 1, 1, 31, 12 }, [&](L::FiltroClientes& f) { f.idCliente = b; }, { "B1", "B2" } },
    };
    for (const Caso& x : casos) {
        L::FiltroClientes f;
        x.ajuste(f);
        const L::ResultadoAniversarios r = L::aniversariantes(db(), f, x.aniv);
        EXPECT_FALSE(r.cancelado);
        EXPECT_EQ(nomes(r.linhas), x.esperado) << x.nome;
    }
}

TEST_F(ListagemClientesTest, AniversariantesCamposOrdemPorClienteECancelamento)
{
    // A4 is added only for this test, with an address, because the fixture's employees carry none
    // of the fields checked below.
    zktest::makeEmployee(db(), a,
        { { "NOME", "A4" }, { "DATA_NASCIMENTO", dia(1990, 5, 2) }, { "CEP", "12345678" }, { "ENDERECO", "RUA UM" },
            { "BAIRRO", "CENTRO" }, { "ESTADO", "SP" } });
    L::FiltroClientes f;
    const L::ResultadoAniversarios r = L::aniversariantes(db(), f, { 0, 1, 5, 31, 5 });
    // By client name (ALFA before the B's), then by day.
    ASSERT_EQ(nomes(r.linhas), QStringList({ "A4", "B2", "C1", "W1" }));
    // The field holds day and month, whatever its name suggests.
    EXPECT_EQ(r.linhas[0].mesAnoAniv, QStringLiteral("02/05"));
    EXPECT_EQ(r.linhas[0].descCliente, QStringLiteral("ALFA"));
    // The pieces are joined by hyphens even when one is empty, hence the two hyphens between
    // CENTRO and SP. The eight digits of the CEP are split as 12345-678.
    EXPECT_EQ(r.linhas[0].endereco, QStringLiteral("RUA UM-CENTRO--SP, CEP: 12345-678"));
    // The birthday rows carry the full 75 letters of the client name, unlike the list of clients,
    // which cuts it to 70.
    EXPECT_EQ(r.linhas[1].descCliente, QString(75, u'B'));

    int chamadas = 0;
    // The callback returns true on its first call and false on the second, which cancels the run.
    // The rows already gathered are discarded, so the caller gets the cancelled flag and an empty
    // list, not a partial one.
    const auto cancelado = L::aniversariantes(db(), f, { 5 }, [&](int) { return ++chamadas < 2; });
    EXPECT_TRUE(cancelado.cancelado);
    EXPECT_TRUE(cancelado.linhas.empty());

    // The birthday listing applies the same folder check as the employee listing: 10 to 9 is
    // refused with the same message.
    f.comum.filtrarPastas = true;
    f.comum.pasta1 = 10;
    f.comum.pasta2 = 9;
    EXPECT_EQ(
        mensagem([&] { L::aniversariantes(db(), f, { 5 }); }), QStringLiteral("Pasta final menor que pasta inicial."));
}

TEST_F(ListagemClientesTest, ListagemEntreClientesSoComEmpregados)
{
    L::FiltroClientes f;
    const auto ls = L::linhasClientes(db(), f, L::CliSintetico, false);
    // Active clients only, by client name; the client without employees adds no row.
    EXPECT_EQ(nomes(ls), QStringList({ "A1", "A3", "B1", "B2", "C1", "W1" }));
    // Guards against a row with an empty employee for client e, which could appear if clients were
    // listed even when nobody matched.
    for (const L::Linha& l : ls)
        EXPECT_NE(l.idCliente, e);

    f.idCliente = b;
    EXPECT_EQ(nomes(L::linhasClientes(db(), f, L::CliAnalitico, true)), QStringList({ "B1", "B2" }));
    // Clears the client chosen above; left in place, it would limit the holding case to client b.
    f = {};
    f.holding = true;
    f.idHolding = 1;
    f.comum.status = L::TodosStatus;
    // All statuses bring in A2, but D1 stays out: this choice lifts the condition on the employee,
    // not the one on the active client.
    EXPECT_EQ(nomes(L::linhasClientes(db(), f, L::CliPorFuncao, false)), QStringList({ "A1", "A2", "A3", "B1", "B2" }));
    f.idAvulso = w;
    // With the flag off, the holding id still set to 1 has no effect, so C1 of holding 2 returns.
    // W1 is missing because its client is the one to ignore, and A2 remains because the status is
    // still "all".
    f.holding = false;
    EXPECT_EQ(
        nomes(L::linhasClientes(db(), f, L::CliSintetico, true)), QStringList({ "A1", "A2", "A3", "B1", "B2", "C1" }));
}

TEST_F(ListagemClientesTest, CaixaDeClientesEHoldings)
{
    const QVector<L::Opcao> v = L::clientesAtivos(db());
    QStringList textos;
    for (const L::Opcao& o : v)
        textos << o.texto;
    // "Todos" first, active clients by name, the long name cut to 70 but kept by its id.
    EXPECT_EQ(textos, QStringList({ "Todos", "ALFA", QString(70, u'B'), "CEDRO", "ECO SEM EMPREGADOS", "PARTICULAR" }));
    EXPECT_EQ(v[0].id, 0);
    // The shown text is cut, so a choice must be carried back by its id, which still points to the
    // client with the 75-letter name.
    EXPECT_EQ(v[2].id, b);
    const QVector<L::Opcao> h = L::holdings(db());
    ASSERT_EQ(h.size(), 2);
    // Holdings are sorted by description: GRUPO DOIS, with id 2, comes before GRUPO UM, with id 1.
    EXPECT_EQ(h[0].texto, QStringLiteral("GRUPO DOIS"));
    EXPECT_EQ(h[0].id, 2);
}

TEST(ListagemVariaveis, TextosDoRelatorio)
{
    EXPECT_EQ(L::cpfFormatado(QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
    // The mask is applied even to an empty CPF, leaving only its separators.
    EXPECT_EQ(L::cpfFormatado(QString()), QStringLiteral("..-"));
    // Both parts are trimmed before being joined with a hyphen.
    EXPECT_EQ(L::rgCompleto(QStringLiteral(" 12345 "), QStringLiteral("SSP ")), QStringLiteral("12345-SSP"));
    L::Linha l;
    l.demissao = QDate(2024, 1, 2);
    // A date alone is not enough: dataDemissao() returns it only once the row is also marked as
    // dismissed with "S".
    EXPECT_FALSE(L::dataDemissao(l).has_value());
    l.demitido = QStringLiteral("S");
    EXPECT_EQ(L::dataDemissao(l), QDate(2024, 1, 2));
    EXPECT_EQ(L::mesRefAniv({ 5 }), QStringLiteral("Mes Ref.: MAIO"));
    // Days are padded to two digits, so 5 is written as 05, and the month names are in lower case
    // here, unlike the upper-case MAIO of the single month.
    EXPECT_EQ(L::mesRefAniv({ 0, 15, 12, 5, 1 }), QStringLiteral("Ref. Período de 15 de dezembro e 05 de janeiro"));
    EXPECT_EQ(L::tituloAniversarios({ 0, 15, 12, 5, 1 }),
        QStringLiteral("Listagem de Aniversariantes no período de 15 de dezembro a 05 de janeiro"));
}

} // namespace
