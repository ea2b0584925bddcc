// The action schedules' rules against the real database: the month marks,
// the action's save checks and stored times, the header's years, the clone,
// the deletion of a schedule, the listing's filter and rows, and the golden
// dumps of the printouts and of both listing layouts.
#include "documents/Cronogramas.h"
#include "documents/ImpressaoCronogramas.h"
#include "documents/ListagemCronogramas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace C = Cronogramas;
namespace L = ListagemCronogramas;
namespace I = ImpressaoCronogramas;
namespace Sql = zk::data::Sql;

namespace {

// The company of each header created here. The search test asks for company 2 to show that these
// headers are not found there.
constexpr int kEmpresa = 1;

// Day first, as the dates are written in the program's messages. QDate takes the year first, so
// the arguments are turned round here.
QDate d(int dia, int mes, int ano)
{
    return QDate(ano, mes, dia);
}

// Fixes the folder of the reference dumps, so the printout tests give just the name of the dump.
void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), nome, dump);
}

// Fixture for the schedule rules. A test makes a client, then a header for it, takes the context
// from the header and saves actions under that context; each step needs the result of the one
// before.
class CronogramasDb : public zktest::DbTest {
protected:
    // Month and day are variants so that a null can be passed for a client without a delivery
    // month. By default the programme year starts on 1 March and so ends in the following calendar
    // year.
    int cliente(const char* razao, QVariant mes = 3, QVariant dia = 1, const char* ativo = "S")
    {
        return zktest::makeClient(db(),
            { { QStringLiteral("RAZAO_SOCIAL"), QString::fromUtf8(razao) }, { QStringLiteral("MES_PPRA"), mes },
                { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), dia },
                { QStringLiteral("ATIVO"), QString::fromUtf8(ativo) } });
    }
    // A professional as the professionals' catalogue stores one.
    void medico(int id, const char* nome, const char* tipo = "M", int inativo = 0)
    {
        // Plain SQL, with the key chosen by the test, so that the professional stored in an action
        // can be compared with a known number.
        Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (:I, :N, :T, :A)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromUtf8(nome) },
                { QStringLiteral("T"), QString::fromUtf8(tipo) }, { QStringLiteral("A"), inativo } });
    }
    // Derives the years from the client's start month, creates the header and loads it back, so
    // the tests work with what was stored. A client without a start month would give 0 for both
    // years.
    C::Cabecalho cabecalho(C::Tipo tipo, int idCliente, int anoBase)
    {
        const auto anos = C::anosDoCabecalho(db(), idCliente, anoBase);
        const int id = C::criaCabecalho(
            db(), tipo, kEmpresa, idCliente, anoBase, anos ? anos->anoInicial : 0, anos ? anos->anoFinal : 0);
        // Read without a check, as the header was created just above. A second header for the same
        // client, kind and base year has already thrown in criaCabecalho.
        return *C::cabecalho(db(), tipo, kEmpresa, id);
    }
    // A valid action that has not been carried out. The professional gets the value that stands
    // for none chosen, which is accepted until the action is marked as done.
    C::Acao acao(const QString& texto, QDate ini, QDate fim)
    {
        C::Acao a;
        a.descricao = texto;
        a.dataInicial = ini;
        a.dataFinal = fim;
        a.profissional = C::naoInformado();
        return a;
    }
    // The copy lets callers pass a temporary and keeps their own action as it was, whatever
    // gravaAcao does to its argument.
    int grava(const C::Contexto& ctx, C::Acao a) { return C::gravaAcao(db(), ctx, a); }
    // A table name cannot be a bound parameter, so it is put into the statement's text.
    int contaItens(const QString& tabela)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt();
    }
};

} // namespace

TEST(CronogramasMeses, MarcasDasColunasDesdeOInicioDoPeriodo)
{
    // The year times 100 plus the month: 2024 * 100 + 3 = 202403. The day plays no part.
    EXPECT_EQ(C::codigoMes(d(15, 3, 2024)), 202403);
    struct Caso {
        const char* nome;
        QDate inicio, ini, fim;
        QList<int> colunas;
    } casos[] = {
        { "three months", d(1, 3, 2024), d(15, 3, 2024), d(2, 5, 2024), { 0, 1, 2 } },
        { "inside one month", d(1, 3, 2024), d(3, 6, 2024), d(20, 6, 2024), { 3 } },
        { "across the year's end", d(1, 3, 2024), d(20, 12, 2024), d(10, 1, 2025), { 9, 10 } },
        { "March of the second year", d(1, 3, 2024), d(5, 3, 2025), d(25, 3, 2025), { 12 } },
        { "outside the period", d(1, 3, 2024), d(1, 5, 2026), d(2, 5, 2026), {} },
        { "a day of the start month before its start", d(29, 2, 2024), d(1, 2, 2024), d(1, 2, 2024), { 0 } },
    };
    for (const Caso& c : casos) {
        // Column i is the calendar month i months after the start month. From March 2024, an
        // action from 20 December to 10 January marks columns 9 and 10, and one in March 2025
        // marks column 12. Days are not compared, so 1 February is marked in column 0 of a period
        // starting on the 29th.
        const QVector<bool> m = C::marcasDosMeses(c.inicio, c.ini, c.fim);
        // The thirteen columns come back even when none of them is marked, as for the action
        // outside the period.
        ASSERT_EQ(m.size(), 13);
        QList<int> marcadas;
        for (int i = 0; i < m.size(); ++i)
            if (m[i])
                marcadas << i;
        EXPECT_EQ(marcadas, c.colunas) << c.nome;
    }
    // The first and the last title are the same month, a year apart.
    EXPECT_EQ(C::titulosDosMeses(d(1, 3, 2024)).join(u' '),
        QStringLiteral("MAR ABR MAI JUN JUL AGO SET OUT NOV DEZ JAN FEV MAR"));
    // The 13th column only for a period over twelve calendar months.
    EXPECT_FALSE(C::temDecimaTerceiraColuna(d(1, 3, 2024), d(28, 2, 2025)));
    // From 29 February 2024 to 27 February 2025 the period touches February twice, so thirteen
    // calendar months, though it is shorter than a year. From 1 March to 28 February it touches
    // twelve.
    EXPECT_TRUE(C::temDecimaTerceiraColuna(d(29, 2, 2024), d(27, 2, 2025)));
}

TEST(CronogramasAcao, DataFinalEHoraDaRealizacao)
{
    // The proposed final date is the last day of the initial date's month: the 29th in February
    // 2024, the 28th in 2023. A date already at the month's end stays as it is.
    EXPECT_EQ(C::dataFinalPadrao(d(10, 2, 2024)), d(29, 2, 2024));
    EXPECT_EQ(C::dataFinalPadrao(d(10, 2, 2023)), d(28, 2, 2023));
    EXPECT_EQ(C::dataFinalPadrao(d(31, 12, 2024)), d(31, 12, 2024));
    // The imported text is trimmed. With a text already in the field, it is added after a carriage
    // return instead of replacing it.
    EXPECT_EQ(C::textoImportado(QString(), QStringLiteral("  PALESTRA SOBRE RUÍDO ")),
        QStringLiteral("PALESTRA SOBRE RUÍDO"));
    EXPECT_EQ(C::textoImportado(QStringLiteral("CIPA"), QStringLiteral("ELEIÇÃO")), QStringLiteral("CIPA\rELEIÇÃO"));
}

TEST_F(CronogramasDb, RealizacaoGravadaComAHoraDigitada)
{
    // An action names its professional and the row stores the key, so the professional has to
    // exist before the action is saved.
    medico(901, "DR ANA");
    const C::Cabecalho cab = cabecalho(C::Tipo::PCMSO, cliente("ALFA"), 2024);
    const C::Contexto ctx = C::contexto(db(), C::Tipo::PCMSO, cab);
    // The typed hour becomes the time part of the realisation date, and without one midnight is
    // stored. On reading, a time in hour zero is shown as empty: 00:15 is stored as such but comes
    // back blank, just like the action saved without an hour.
    struct Caso {
        const char* hora;
        QDateTime gravada;
        const char* exibida;
    } casos[] = {
        { "08:30", QDateTime(d(20, 5, 2024), QTime(8, 30)), "08:30" },
        { "00:15", QDateTime(d(20, 5, 2024), QTime(0, 15)), "" },
        { "", QDateTime(d(20, 5, 2024), QTime(0, 0)), "" },
    };
    for (const Caso& c : casos) {
        C::Acao a = acao(QStringLiteral("TREINAMENTO"), d(10, 5, 2024), d(31, 5, 2024));
        a.realizada = true;
        a.dataRealizacao = d(20, 5, 2024);
        a.hora = QString::fromLatin1(c.hora);
        a.profissional = QStringLiteral("DR ANA");
        a.qtdParticipantes = 12;
        const int id = grava(ctx, a);
        // The column is read directly, because carregaAcao does not show the 00:15 that is stored.
        EXPECT_EQ(
            Sql::value(db(), QStringLiteral("SELECT DATA_REALIZACAO FROM CRONOGRAMA_DE_ATIV_ITENS WHERE ID_ITEM = :I"),
                { { QStringLiteral("I"), id } })
                .toDateTime(),
            c.gravada)
            << c.hora;
        const C::Acao lida = C::carregaAcao(db(), ctx, id);
        EXPECT_EQ(lida.hora, QString::fromLatin1(c.exibida)) << c.hora;
        EXPECT_TRUE(lida.realizada);
        EXPECT_EQ(lida.profissional, QStringLiteral("DR ANA"));
        EXPECT_EQ(lida.qtdParticipantes, 12);
    }
    // The actions set no activity code, and the lowest one stored is 1.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT MIN(ID_ATIVIDADE) FROM CRONOGRAMA_DE_ATIV_ITENS")).toInt(), 1);
}

TEST_F(CronogramasDb, NoveVerificacoesDaGravacaoEmOrdem)
{
    medico(901, "DR ANA");
    const int alfa = cliente("ALFA");
    const C::Contexto ctx = C::contexto(db(), C::Tipo::PCMSO, cabecalho(C::Tipo::PCMSO, alfa, 2024));
    // The dates of the cases below are chosen around these two limits, so the test stops if the
    // context holds others.
    ASSERT_EQ(ctx.inicio, d(1, 3, 2024));
    ASSERT_EQ(ctx.fim, d(28, 2, 2025));
    // A client without delivery month: one that writes its PCMSO itself passes
    // the first check and fails on the period.
    const int semMes = cliente("SEM MES", QVariant(), QVariant());
    // No start month is given here either; what differs is the flag saying that the client writes
    // its own PCMSO.
    const int proprio = zktest::makeClient(db(),
        { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PROPRIO") },
            { QStringLiteral("PCMSO_ELABORADO_PELO_CLIENTE"), 1 } });
    // Both contexts are made by hand from the valid one, with another client and null limits,
    // because no period can be derived for a client without a month.
    C::Contexto ctxSemMes = ctx;
    ctxSemMes.idCliente = semMes;
    ctxSemMes.inicio = ctxSemMes.fim = QDate();
    C::Contexto ctxProprio = ctxSemMes;
    ctxProprio.idCliente = proprio;

    using Muda = std::function<void(C::Acao&)>;
    // Each case takes the same valid action and spoils it with muda. The field is the one the
    // refusal points at, and it is Nenhum when the trouble lies in the client's record and not in
    // the action.
    struct Caso {
        const char* nome;
        const C::Contexto* ctx;
        Muda muda;
        QString mensagem;
        C::CampoAcao campo;
    } casos[] = {
        { "1 delivery month", &ctxSemMes, [](C::Acao&) {},
            QStringLiteral("Favor informar o mes de vencimento do PCMSO do cliente: \rSEM MES\ratravés do cadastro "
                           "de clientes"),
            C::CampoAcao::Nenhum },
        { "2 text before the dates", &ctx,
            [](C::Acao& a) {
                // Two things are missing at once, the text and the initial date. Getting the
                // message about the text shows which of them is tested first.
                a.descricao = QStringLiteral("  ");
                a.dataInicial = QDate();
            },
            QStringLiteral("Favor informar a atividade"), C::CampoAcao::Descricao },
        { "3 initial date", &ctx, [](C::Acao& a) { a.dataInicial = d(30, 12, 1899); },
            QStringLiteral("Favor informar a Data inicial."), C::CampoAcao::DataInicial },
        { "4 final date", &ctx, [](C::Acao& a) { a.dataFinal = QDate(); },
            QStringLiteral("Favor informar a Data final."), C::CampoAcao::DataFinal },
        { "5 typed initial date, silent", &ctx, [](C::Acao& a) { a.textoDataInicial = QStringLiteral("99/99/9999"); },
            QString(), C::CampoAcao::DataInicial },
        { "6 order of the dates", &ctx, [](C::Acao& a) { a.dataFinal = d(1, 4, 2024); },
            QStringLiteral("Data Inicial maior que Data Final"), C::CampoAcao::DataInicial },
        { "7 after the period", &ctx, [](C::Acao& a) { a.dataFinal = d(1, 3, 2025); },
            QStringLiteral("A Data Inicial/Final deve estar dentro do período informado acima."),
            C::CampoAcao::DataInicial },
        { "7 before the period", &ctx, [](C::Acao& a) { a.dataInicial = d(29, 2, 2024); },
            QStringLiteral("A Data Inicial/Final deve estar dentro do período informado acima."),
            C::CampoAcao::DataInicial },
        { "7 client writing its own PCMSO", &ctxProprio, [](C::Acao&) {},
            QStringLiteral("A Data Inicial/Final deve estar dentro do período informado acima."),
            C::CampoAcao::DataInicial },
        { "8 realisation date", &ctx, [](C::Acao& a) { a.realizada = true; },
            QStringLiteral("Favor informar a Data da Realização"), C::CampoAcao::DataRealizacao },
        { "8 professional", &ctx,
            [](C::Acao& a) {
                // Done and dated, but still without a professional: the realisation date is tested
                // before the professional, so it must be filled in to reach the second message.
                a.realizada = true;
                a.dataRealizacao = d(20, 5, 2024);
            },
            QStringLiteral("Favor informar o Profissional Responsável"), C::CampoAcao::Profissional },
        { "9 time", &ctx, [](C::Acao& a) { a.hora = QStringLiteral("24:10"); }, QStringLiteral("Hora ínválida"),
            C::CampoAcao::Hora },
        { "9 minutes", &ctx, [](C::Acao& a) { a.hora = QStringLiteral("10:60"); }, QStringLiteral("Hora ínválida"),
            C::CampoAcao::Hora },
    };
    for (const Caso& c : casos) {
        // From 10 to 31 May lies well inside the period, so what muda changes is the cause of the
        // refusal. In case 3 the date 30 December 1899 is treated as no date, and in case 6 a
        // final date of 1 April falls before 10 May.
        C::Acao a = acao(QStringLiteral("PALESTRA"), d(10, 5, 2024), d(31, 5, 2024));
        c.muda(a);
        const auto r = C::validaAcao(db(), *c.ctx, a);
        // Whether an action is refused is told by the optional, not by the message: case 5 is a
        // refusal with an empty text, which still names the field.
        ASSERT_TRUE(r.has_value()) << c.nome;
        EXPECT_EQ(r->mensagem.toStdString(), c.mensagem.toStdString()) << c.nome;
        EXPECT_EQ(int(r->campo), int(c.campo)) << c.nome;
        // Saving refuses what the validation refuses, so a caller that skips validaAcao stores
        // nothing either. The count after the loop confirms it for all the cases.
        EXPECT_THROW(C::gravaAcao(db(), *c.ctx, a), zk::ValidationError) << c.nome;
    }
    EXPECT_EQ(contaItens(QStringLiteral("CRONOGRAMA_DE_ATIV_ITENS")), 0);
    // The whole period, to its last day, and a valid time.
    C::Acao a = acao(QStringLiteral("PALESTRA"), d(1, 3, 2024), d(28, 2, 2025));
    // Both dates equal the limits and pass, whereas the two cases numbered 7 fail by a single day
    // before and after them.
    a.hora = QStringLiteral("23:59");
    EXPECT_FALSE(C::validaAcao(db(), ctx, a).has_value());
}

TEST_F(CronogramasDb, AnosDoCabecalhoELimitesDoAnoBase)
{
    struct Caso {
        int mes, ano;
        QDate inicio, fim;
        int anoInicial, anoFinal;
    } casos[] = {
        { 3, 2024, d(1, 3, 2024), d(28, 2, 2025), 2024, 2025 },
        { 3, 2027, d(1, 3, 2027), d(29, 2, 2028), 2027, 2028 },
        { 1, 2024, d(1, 1, 2024), d(31, 12, 2024), 2024, 2024 },
    };
    // The year runs from the first of the start month to the day before that month comes round
    // again. March 2027 ends on 29 February 2028, a leap day; January ends on 31 December, so its
    // first and last year are the same.
    for (const Caso& c : casos) {
        const auto a = C::anosDoCabecalho(c.mes, c.ano);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->inicio, c.inicio);
        EXPECT_EQ(a->fim, c.fim);
        EXPECT_EQ(a->anoInicial, c.anoInicial);
        EXPECT_EQ(a->anoFinal, c.anoFinal);
    }
    // Month 0 gives no years at all, so callers have to test the optional before using it.
    EXPECT_FALSE(C::anosDoCabecalho(0, 2024).has_value());

    const int alfa = cliente("ALFA");
    // One year on either side of the accepted range; the next loop takes its two ends, 1900 and
    // 2099, which are accepted.
    for (const int ano : { 1899, 2100 }) {
        try {
            C::criaCabecalho(db(), C::Tipo::PCMSO, kEmpresa, alfa, ano, ano, ano + 1);
            ADD_FAILURE() << ano;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("A ano base deve estar entre 1900 e 2099"));
        }
    }
    for (const int ano : { 1900, 2099 })
        EXPECT_GT(C::criaCabecalho(db(), C::Tipo::PCMSO, kEmpresa, alfa, ano, ano, ano + 1), 0);
    const C::Cabecalho cab = cabecalho(C::Tipo::PCMSO, alfa, 2024);
    // The description was not passed to criaCabecalho: it is the client's name.
    EXPECT_EQ(cab.descricao, QStringLiteral("ALFA"));
    EXPECT_EQ(cab.anoIni, 2024);
    EXPECT_EQ(cab.anoFim, 2025);
    try {
        // The same client, kind and base year as the header above. One schedule is allowed for
        // each such combination.
        cabecalho(C::Tipo::PCMSO, alfa, 2024);
        ADD_FAILURE() << "a second header";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cronograma já existe"));
    }
    // The other kind is another schedule.
    EXPECT_NO_THROW(cabecalho(C::Tipo::PPRA, alfa, 2024));
}

TEST_F(CronogramasDb, PesquisaPorCodigoOuPorRazaoSocial)
{
    // Digits alone mean a search by code. One letter among them, as in 12A, makes it a search by
    // name.
    EXPECT_EQ(C::campoDoTexto(QStringLiteral("12")), C::CampoBusca::Codigo);
    EXPECT_EQ(C::campoDoTexto(QStringLiteral("ALFA")), C::CampoBusca::RazaoSocial);
    EXPECT_EQ(C::campoDoTexto(QStringLiteral("12A")), C::CampoBusca::RazaoSocial);
    const C::Cabecalho alfa = cabecalho(C::Tipo::PCMSO, cliente("ALFA ÇÃO"), 2024);
    const C::Cabecalho beta = cabecalho(C::Tipo::PCMSO, cliente("BETA"), 2024);
    // The inactive client is left out by default. It is found when the last argument of pesquisa
    // is false, which raises the count from two to three.
    cabecalho(C::Tipo::PCMSO, cliente("INATIVA", 3, 1, "N"), 2024);
    // Joins the names in the order of the result, so one comparison checks both which headers were
    // found and how they are sorted.
    const auto nomes = [](const QList<C::Cabecalho>& l) {
        QStringList n;
        for (const auto& h : l)
            n << h.razaoSocial;
        return n.join(u',');
    };
    EXPECT_EQ(nomes(C::pesquisa(db(), C::Tipo::PCMSO, kEmpresa, C::CampoBusca::RazaoSocial, {})),
        QStringLiteral("ALFA ÇÃO,BETA"));
    // Anywhere in the name, case and accents ignored.
    EXPECT_EQ(nomes(C::pesquisa(db(), C::Tipo::PCMSO, kEmpresa, C::CampoBusca::RazaoSocial, QStringLiteral("cao"))),
        QStringLiteral("ALFA ÇÃO"));
    // The code contains the digits.
    const auto porCodigo
        = C::pesquisa(db(), C::Tipo::PCMSO, kEmpresa, C::CampoBusca::Codigo, QString::number(beta.idCronograma));
    // The loop below would pass on an empty list, so at least one hit is required first.
    ASSERT_FALSE(porCodigo.isEmpty());
    for (const auto& h : porCodigo)
        EXPECT_TRUE(QString::number(h.idCronograma).contains(QString::number(beta.idCronograma)));
    EXPECT_EQ(C::pesquisa(db(), C::Tipo::PCMSO, kEmpresa, C::CampoBusca::Codigo, {}, false).size(), 3);
    EXPECT_EQ(C::pesquisa(db(), C::Tipo::PCMSO, 2, C::CampoBusca::Codigo, {}, false).size(), 0);
    (void)alfa;
}

TEST_F(CronogramasDb, EliminarOCronogramaLevaSuasAcoes)
{
    const int alfa = cliente("ALFA");
    const C::Cabecalho um = cabecalho(C::Tipo::PCMSO, alfa, 2024);
    const C::Cabecalho outro = cabecalho(C::Tipo::PCMSO, alfa, 2025);
    const C::Contexto ctx = C::contexto(db(), C::Tipo::PCMSO, um);
    const C::Contexto ctxOutro = C::contexto(db(), C::Tipo::PCMSO, outro);
    grava(ctx, acao(QStringLiteral("A"), d(1, 4, 2024), d(30, 4, 2024)));
    grava(ctx, acao(QStringLiteral("B"), d(1, 5, 2024), d(31, 5, 2024)));
    grava(ctxOutro, acao(QStringLiteral("C"), d(1, 4, 2025), d(30, 4, 2025)));
    // Of the three actions saved, two belong to the schedule deleted here and one to the same
    // client's schedule for 2025.
    C::eliminaCronograma(db(), C::Tipo::PCMSO, kEmpresa, um.idCronograma);
    EXPECT_FALSE(C::cabecalho(db(), C::Tipo::PCMSO, kEmpresa, um.idCronograma).has_value());
    // Counted over the whole table, so actions left behind without their header would show. The
    // next line proves that the one left belongs to the other schedule.
    EXPECT_EQ(contaItens(QStringLiteral("CRONOGRAMA_DE_ATIV_ITENS")), 1);
    EXPECT_EQ(C::acoes(db(), ctxOutro).size(), 1);
}

TEST_F(CronogramasDb, ClonagemMoveAnosInteirosTudoOuNada)
{
    medico(901, "DR ANA");
    // The year of this client starts on 1 February, so 29 February 2024 lies inside its period and
    // can be saved.
    const int origem = cliente("ORIGEM", 2, 1);
    const C::Cabecalho cab = cabecalho(C::Tipo::PCMSO, origem, 2024);
    const C::Contexto ctx = C::contexto(db(), C::Tipo::PCMSO, cab);
    C::Acao bissexto = acao(QStringLiteral("CIPA"), d(29, 2, 2024), d(29, 2, 2024));
    // The fields of a finished action are filled in, so that the copy shows which of them are
    // taken over and which start empty.
    bissexto.tipo = QStringLiteral("C");
    bissexto.realizada = true;
    bissexto.dataRealizacao = d(29, 2, 2024);
    bissexto.profissional = QStringLiteral("DR ANA");
    bissexto.palestrante = QStringLiteral("joão");
    bissexto.qtdParticipantes = 7;
    grava(ctx, bissexto);
    grava(ctx, acao(QStringLiteral("TREINO"), d(10, 3, 2024), d(15, 4, 2024)));

    // One target starts in the same month as the source, the other a month later, and both get the
    // same dates. Actions move by whole years; they are not shifted to the target's own start
    // month.
    const int destinos[] = { cliente("DESTINO UM", 2, 1), cliente("DESTINO DOIS", 3, 1) };
    for (const int destino : destinos) {
        const int anoFim = C::anoFimDoDestino(db(), destino, 2025);
        EXPECT_EQ(anoFim, 2026);
        // The check returns nothing and throws on a refusal, so it comes before clona and stops
        // the test if the target already has the schedule.
        C::verificaClonagem(db(), C::Tipo::PCMSO, destino, 2025, anoFim);
        const int id = C::clona(db(), C::Tipo::PCMSO, cab, destino, 2025, anoFim);
        const auto novo = C::cabecalho(db(), C::Tipo::PCMSO, kEmpresa, id);
        ASSERT_TRUE(novo.has_value());
        EXPECT_EQ(novo->idCliente, destino);
        // The clone is described by the target's name, not by that of the schedule it was copied
        // from.
        EXPECT_EQ(novo->descricao, C::cabecalho(db(), C::Tipo::PCMSO, kEmpresa, id)->razaoSocial);
        const auto itens = Sql::rows(db(),
            QStringLiteral("SELECT DATA_INICIAL, DATA_FINAL, TIPO, ID_PROFISSIONAL, DATA_REALIZACAO, PALESTRANTE, "
                           "QTD_PARTICIPANTES, ID_ATIVIDADE, DESCRICAO FROM CRONOGRAMA_DE_ATIV_ITENS WHERE "
                           "ID_CRONOGRAMA = :K ORDER BY ID_ITEM"),
            { { QStringLiteral("K"), id } });
        ASSERT_EQ(itens.size(), 2u);
        // One year on from 29 February 2024 there is no such day, so both dates become 28 February
        // 2025. The second action keeps its day and month, 10 March and 15 April.
        EXPECT_EQ(itens[0].value(0).toDate(), d(28, 2, 2025));
        EXPECT_EQ(itens[0].value(1).toDate(), d(28, 2, 2025));
        // The kind and the professional are taken over. What records the realisation is not: date,
        // speaker and number of participants.
        EXPECT_EQ(itens[0].value(2).toString(), QStringLiteral("C"));
        EXPECT_EQ(itens[0].value(3).toInt(), 901);
        // The copies start as not done.
        EXPECT_TRUE(itens[0].value(4).isNull());
        EXPECT_TRUE(itens[0].value(5).toString().isEmpty());
        EXPECT_EQ(itens[0].value(6).toInt(), 0);
        EXPECT_EQ(itens[0].value(7).toInt(), 1);
        EXPECT_EQ(itens[1].value(0).toDate(), d(10, 3, 2025));
        EXPECT_EQ(itens[1].value(1).toDate(), d(15, 4, 2025));
        EXPECT_EQ(itens[1].value(8).toString(), QStringLiteral("TREINO"));
        try {
            // The check that passed before the clone now refuses the same target and year.
            C::verificaClonagem(db(), C::Tipo::PCMSO, destino, 2025, anoFim);
            ADD_FAILURE() << "cloned twice";
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Cronograma já existe"));
        }
    }
    // A target without a base year is refused too.
    EXPECT_THROW(C::verificaClonagem(db(), C::Tipo::PCMSO, destinos[0], 0, 0), zk::ValidationError);

    // A failure on the second action leaves nothing of the clone: an action
    // row left without its header (as deleting a header used to leave them)
    // holds the key the clone's second action takes.
    const int terceiro = cliente("TERCEIRO", 2, 1);
    // Both counts are taken before the blocking row goes in. At the end there must be one action
    // more, which is that row itself.
    const int cabecalhos = contaItens(QStringLiteral("CRONOGRAMA_DE_ATIVIDADES"));
    const int itens = contaItens(QStringLiteral("CRONOGRAMA_DE_ATIV_ITENS"));
    // GEN_ID with a step of 0 reads the generator without moving it. One more than that is the
    // code the clone's header will receive.
    const int proximoCab
        = Sql::value(db(), QStringLiteral("SELECT GEN_ID(CODIGO_CRONOGRAMA, 0) FROM RDB$DATABASE")).toInt() + 1;
    // The clone's first action takes the next key and its second the one after, hence 2. The
    // failure thus comes when the header and one action have already been written, which is what
    // makes the undoing visible.
    const int proximoItem
        = Sql::value(db(), QStringLiteral("SELECT GEN_ID(CODIGO_ITEM_CRONOGRAMA, 0) FROM RDB$DATABASE")).toInt() + 2;
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CRONOGRAMA_DE_ATIV_ITENS (ID_EMPRESA, ID_CRONOGRAMA, ID_ITEM, ID_ATIVIDADE) "
                       "VALUES (:E, :K, :I, 1)"),
        { { QStringLiteral("E"), kEmpresa }, { QStringLiteral("K"), proximoCab },
            { QStringLiteral("I"), proximoItem } });
    try {
        C::clona(db(), C::Tipo::PCMSO, cab, terceiro, 2026, 2027);
        ADD_FAILURE() << "the clone went through";
    } catch (const zk::Error& e) {
        // The caller gets this one message, not the database's text about the duplicate key.
        EXPECT_EQ(e.message(), QStringLiteral("Ocorreram erros. Clonagem não efetuada."));
    }
    // No header was added and the sole new action is the blocking row, so the header and the first
    // action of the clone were undone together.
    EXPECT_EQ(contaItens(QStringLiteral("CRONOGRAMA_DE_ATIVIDADES")), cabecalhos);
    EXPECT_EQ(contaItens(QStringLiteral("CRONOGRAMA_DE_ATIV_ITENS")), itens + 1);
}

TEST(CronogramasListagem, LinhasDoFiltro)
{
    // A filter with nothing set still writes a line for each criterion it leaves open, except the
    // kind of activity, which has no line until one is chosen.
    L::Filtro vazio;
    EXPECT_EQ(L::textoFiltro(vazio).toStdString(),
        "Cliente: TODOS (ATIVOS E INATIVOS)\rCronograma: TODOS\rTipo de Serviço: PPRA e PCMSO\r"
        "Situação: TODAS (Realizadas e Não Realizadas)\rDatas Inicias e Finais: IGNORADAS\r"
        "Profissional Responsável: TODOS\r");
    // An empty filter text is replaced by this notice.
    EXPECT_EQ(L::filtroImpresso(QString()), QStringLiteral("S E M   F I L T R O"));

    L::Filtro f;
    f.idCliente = 3;
    f.nomeCliente = QStringLiteral("ALFA");
    // The text of an entry holds the code in four digits and the name padded with blanks, then the
    // client and the kind, set apart by <<<>>>. The code and the kind are also kept as values
    // beside it.
    f.cronograma = L::Entrada { 12, C::Tipo::PCMSO,
        L::textoEntrada(12, QStringLiteral("ALFA"), 2024, 2025, 3, QStringLiteral("ALFA"), C::Tipo::PCMSO) };
    f.servico = L::Servico::PCMSO;
    f.situacao = L::Situacao::NaoRealizadas;
    f.dataInicial = d(1, 3, 2024);
    f.dataFinal = d(31, 5, 2024);
    f.considerarFinal = true;
    f.profissional = QStringLiteral("DR ANA");
    f.tipoAtividade = QStringLiteral("N");
    EXPECT_EQ(f.cronograma->texto.toStdString(),
        "0012-ALFA                          -2024-2025<<<>>>0003-ALFA                          <<<>>>PCMSO");
    // The printed line shows the code without its leading zeros, 12 and not 0012, but keeps the
    // padding of the name, hence the blanks before the carriage return.
    EXPECT_EQ(L::textoFiltro(f).toStdString(),
        "Cliente: ALFA\rCronograma: 12-ALFA                          \rTipo de Serviço: PCMSO\r"
        "Situação: NÃO REALIZADAS\rData Final da Atividade maior ou igual a  01/03/2024 e Data Final da "
        "Atividade menor ou igual a 31/05/2024\rProfissional Responsável: DR ANA\rTipo de Atividade: NORMAL\r");
    // Without considerarFinal the date line speaks of the initial date. With a single limit set,
    // just that half of the sentence is written.
    f.dataFinal = QDate();
    f.considerarFinal = false;
    f.clientes = L::ConsiderarClientes::Inativos;
    // With id 0 no client is chosen and the line names the group of clients instead. The name ALFA
    // is still in the filter but is not printed.
    f.idCliente = 0;
    EXPECT_TRUE(L::textoFiltro(f).startsWith(QStringLiteral("Cliente: TODOS INATIVOS\r")));
    EXPECT_TRUE(
        L::textoFiltro(f).contains(QStringLiteral("\rData Inicial da Atividade maior ou igual a  01/03/2024\r")));
    f.dataInicial = QDate();
    f.dataFinal = d(31, 5, 2024);
    EXPECT_TRUE(
        L::textoFiltro(f).contains(QStringLiteral("\rData Inicial da Atividade menor ou igual a 31/05/2024\r")));
    EXPECT_EQ(L::titulo(f), QStringLiteral("AGRUPAMENTO POR CLIENTE - ORDEM: DATA INICIAL"));
    // The title depends on two flags: analitico replaces the grouping by client, and
    // considerarFinal changes the date named as the order.
    f.analitico = true;
    f.considerarFinal = true;
    EXPECT_EQ(L::titulo(f), QStringLiteral("ANALÍTICO - ORDEM: DATA FINAL"));
}

TEST_F(CronogramasDb, ListagemFiltraOsDoisTiposDeCronograma)
{
    medico(901, "DR ANA");
    medico(902, "DR INATIVO", "M", 1);
    const int alfa = cliente("ALFA");
    const int beta = cliente("BETA", 3, 1, "N");
    // The PPRA codes come from their own generator: headers without actions
    // until a PPRA schedule of another client has the PCMSO schedule's code.
    C::Cabecalho pcmso = cabecalho(C::Tipo::PCMSO, alfa, 2024);
    C::Cabecalho ppra = cabecalho(C::Tipo::PPRA, beta, 2024);
    // The kind with the lower code gets another header until the two codes meet. The base year
    // rises each time because a repeated client, kind and year is refused; starting at 2030 avoids
    // the 2024 already used. The bound of 2090 ends the loop if they do not meet and stays within
    // the years accepted.
    for (int ano = 2030; pcmso.idCronograma != ppra.idCronograma && ano < 2090; ++ano) {
        if (ppra.idCronograma < pcmso.idCronograma)
            ppra = cabecalho(C::Tipo::PPRA, beta, ano);
        else
            pcmso = cabecalho(C::Tipo::PCMSO, alfa, ano);
    }
    // Everything below relies on equal codes: a filter that compared the code without the kind
    // would mix the actions of both schedules.
    ASSERT_EQ(pcmso.idCronograma, ppra.idCronograma);
    const C::Contexto cp = C::contexto(db(), C::Tipo::PCMSO, pcmso);
    const C::Contexto cr = C::contexto(db(), C::Tipo::PPRA, ppra);
    C::Acao feita = acao(QStringLiteral("PALESTRA FEITA"), d(10, 4, 2024), d(20, 4, 2024));
    feita.realizada = true;
    feita.dataRealizacao = d(15, 4, 2024);
    feita.profissional = QStringLiteral("DR ANA");
    feita.tipo = QStringLiteral("P");
    grava(cp, feita);
    grava(cp, acao(QStringLiteral("NORMAL DE MAIO"), d(5, 5, 2024), d(31, 5, 2024)));
    grava(cr, acao(QStringLiteral("META DO PPRA"), d(1, 6, 2024), d(30, 6, 2024)));

    // Joins the service and text of each row in the order listed, so that one string checks the
    // selection and the sorting together.
    const auto textos = [&](const L::Filtro& f) {
        QStringList l;
        for (const auto& x : L::linhas(db(), kEmpresa, f))
            l << x.tipoServico + u':' + x.descAtiv;
        return l.join(u',').toStdString();
    };
    L::Filtro todos;
    EXPECT_EQ(textos(todos), "PCMSO:PALESTRA FEITA,PCMSO:NORMAL DE MAIO,PPRA:META DO PPRA");
    L::Filtro f;
    // The entry's text is left empty because the code and the kind are enough to select the
    // schedule.
    f.cronograma = L::Entrada { pcmso.idCronograma, C::Tipo::PCMSO, QString() };
    EXPECT_EQ(textos(f), "PCMSO:PALESTRA FEITA,PCMSO:NORMAL DE MAIO");
    // A PCMSO schedule together with the PPRA service finds nothing: the criteria are combined,
    // and neither overrides the other.
    f.servico = L::Servico::PPRA;
    EXPECT_EQ(textos(f), "");
    f = {};
    f.cronograma = L::Entrada { ppra.idCronograma, C::Tipo::PPRA, QString() };
    EXPECT_EQ(textos(f), "PPRA:META DO PPRA");

    // Each case sets its own criteria on a fresh filter, so nothing carries over from the one
    // before.
    struct Caso {
        const char* nome;
        std::function<void(L::Filtro&)> muda;
        const char* esperado;
    } casos[] = {
        { "active clients", [](L::Filtro& x) { x.clientes = L::ConsiderarClientes::Ativos; },
            "PCMSO:PALESTRA FEITA,PCMSO:NORMAL DE MAIO" },
        { "inactive clients", [](L::Filtro& x) { x.clientes = L::ConsiderarClientes::Inativos; }, "PPRA:META DO PPRA" },
        { "a chosen inactive client",
            [beta](L::Filtro& x) {
                // A client chosen by its id is listed even though it is inactive and the filter
                // asks for active ones.
                x.idCliente = beta;
                x.clientes = L::ConsiderarClientes::Ativos;
            },
            "PPRA:META DO PPRA" },
        { "not done", [](L::Filtro& x) { x.situacao = L::Situacao::NaoRealizadas; },
            "PCMSO:NORMAL DE MAIO,PPRA:META DO PPRA" },
        { "done", [](L::Filtro& x) { x.situacao = L::Situacao::Realizadas; }, "PCMSO:PALESTRA FEITA" },
        { "initial date from", [](L::Filtro& x) { x.dataInicial = d(5, 5, 2024); },
            "PCMSO:NORMAL DE MAIO,PPRA:META DO PPRA" },
        { "initial date up to, to the day", [](L::Filtro& x) { x.dataFinal = d(5, 5, 2024); },
            "PCMSO:PALESTRA FEITA,PCMSO:NORMAL DE MAIO" },
        { "final date up to",
            [](L::Filtro& x) {
                // The May action begins on the 5th but ends on the 31st, one day too late. With
                // considerarFinal the limit applies to the final date, so that action drops out.
                x.dataFinal = d(30, 5, 2024);
                x.considerarFinal = true;
            },
            "PCMSO:PALESTRA FEITA" },
        { "kind Normal", [](L::Filtro& x) { x.tipoAtividade = QStringLiteral("N"); },
            "PCMSO:NORMAL DE MAIO,PPRA:META DO PPRA" },
        { "professional", [](L::Filtro& x) { x.profissional = QStringLiteral("DR ANA"); }, "PCMSO:PALESTRA FEITA" },
        { "PCMSO only", [](L::Filtro& x) { x.servico = L::Servico::PCMSO; },
            "PCMSO:PALESTRA FEITA,PCMSO:NORMAL DE MAIO" },
    };
    for (const Caso& c : casos) {
        L::Filtro x;
        c.muda(x);
        EXPECT_EQ(textos(x), c.esperado) << c.nome;
    }
    // The entries of the list, PCMSO first.
    const auto e = L::entradas(db(), alfa);
    ASSERT_FALSE(e.isEmpty());
    EXPECT_EQ(e[0].tipo, C::Tipo::PCMSO);
    // With client 0 the entries of active clients are listed, so BETA's are missing. Asked for by
    // its id, just below, the inactive client does get its schedules.
    for (const auto& x : L::entradas(db(), 0)) // BETA is inactive
        EXPECT_TRUE(x.texto.contains(QStringLiteral("-ALFA "))) << x.texto.toStdString();
    const auto b = L::entradas(db(), beta);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(b[0].tipo, C::Tipo::PPRA);
}

// Client names in the listing as a Portuguese reader sorts them, and the
// professional filter by name finds the active professional's actions, not
// an inactive namesake's.
TEST_F(CronogramasDb, ListagemOrdenaClientesEmPortuguesEPeloProfissionalAtivo)
{
    // Two professionals of the same name, the inactive one with the lower key: an action that took
    // the first match by key would get 901.
    medico(901, "DR ANA", "M", 1);
    medico(902, "DR ANA");
    // Saved out of order. Sorted by character code, Á and É would come after Z; the expected list
    // has them among the names in A and E.
    for (const char* nome : { "ZULU", "ÁGUA CLARA", "ARCO", "ÉDEN", "BETA" }) {
        const C::Contexto ctx = C::contexto(db(), C::Tipo::PCMSO, cabecalho(C::Tipo::PCMSO, cliente(nome), 2024));
        C::Acao a = acao(QStringLiteral("PALESTRA"), d(10, 4, 2024), d(20, 4, 2024));
        a.profissional = QStringLiteral("DR ANA");
        grava(ctx, a);
    }
    L::Filtro f;
    f.profissional = QStringLiteral("DR ANA");
    QStringList nomes;
    for (const auto& x : L::linhas(db(), kEmpresa, f))
        nomes << x.descricaoCliente.trimmed();
    EXPECT_EQ(nomes.join(u',').toStdString(), "ÁGUA CLARA,ARCO,BETA,ÉDEN,ZULU");
    // The name was turned into a key when the actions were saved, and all five hold the key of the
    // active professional. The filter then finds them by the same name.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CRONOGRAMA_DE_ATIV_ITENS WHERE ID_PROFISSIONAL = 902"))
            .toInt(),
        5);
    // The actions share the same dates, so in the analytic layout too it is the client's name that
    // decides the order.
    f.analitico = true;
    nomes.clear();
    for (const auto& x : L::linhas(db(), kEmpresa, f))
        nomes << x.descricaoCliente.trimmed();
    EXPECT_EQ(nomes.join(u',').toStdString(), "ÁGUA CLARA,ARCO,BETA,ÉDEN,ZULU");
}

namespace {

// Rows built in memory, so the printouts can be compared without a database. Measured from March
// 2024, they cover a span over the year's end, three months in a row, and the thirteenth month.
QList<I::Linha> linhasFixas()
{
    QList<I::Linha> l;
    // The rows belong to one schedule, number 7, for 2024 to 2025. They differ in what the
    // arguments give: item, text, dates, kind and person responsible.
    const auto linha = [&](int item, const char* texto, QDate ini, QDate fim, const char* tipo, const char* resp) {
        I::Linha x;
        x.codigo = 7;
        x.codItem = item;
        x.descricao = QStringLiteral("ALFA INDÚSTRIA");
        x.anoIni = 2024;
        x.anoFim = 2025;
        x.dataIni = ini;
        x.dataFim = fim;
        x.descAtiv = QString::fromUtf8(texto);
        x.codAtiv = 1;
        x.tipoAtiv = QString::fromLatin1(tipo);
        x.responsavel = QString::fromUtf8(resp);
        l << x;
    };
    // Neither the item numbers nor the dates are in order here, so the reference dump also fixes
    // the order in which the printout lists the actions.
    linha(3, "TREINAMENTO DE BRIGADA DE INCÊNDIO", d(20, 12, 2024), d(10, 1, 2025), "T", "DR ANA");
    linha(1, "ELEIÇÃO DA CIPA", d(15, 3, 2024), d(2, 5, 2024), "C", "");
    linha(2, "PALESTRA DE MARÇO DO SEGUNDO ANO", d(5, 3, 2025), d(25, 3, 2025), "O", "");
    // Index 1 is the CIPA election. It is the one row with a realisation date, so the reference
    // shows a finished action beside two open ones.
    l[1].dataRealizacao = QDateTime(d(20, 4, 2024), QTime(8, 30));
    return l;
}

} // namespace

TEST(CronogramasImpressao, ListaDeAcoesEGraficoDosMeses)
{
    // The time of printing is passed in and fixed; taken from the clock, it would make the dump
    // differ on each run.
    const QDateTime agora(d(14, 6, 2025), QTime(10, 20, 30));
    confereReferencia(QStringLiteral("CronogramaAcoes"), I::listaAcoes(linhasFixas(), agora).dump());
    // A period over twelve calendar months shows the 13th column; one of
    // twelve does not.
    confereReferencia(QStringLiteral("CronogramaGrafico13"),
        I::grafico(linhasFixas(), d(29, 2, 2024), d(27, 2, 2025), 2024, 2025).dump());
    const QString doze = I::grafico(linhasFixas(), d(1, 3, 2024), d(28, 2, 2025), 2024, 2025).dump();
    confereReferencia(QStringLiteral("CronogramaGrafico12"), doze);
    // The heading of the thirteenth column must be absent from the dump altogether, not just
    // blank.
    EXPECT_FALSE(doze.contains(QStringLiteral("mCabMes13")));
    // The reference line spells out the months of the two limits, 1 March 2024 and 28 February
    // 2025.
    EXPECT_TRUE(doze.contains(QStringLiteral("Período de Referência: março/2024 a fevereiro/2025")));
}

TEST(CronogramasImpressao, ListagemPorClienteEAnalitica)
{
    QList<L::Linha> l;
    // The final date is set ten days after the initial one, and what the two layouts need beyond
    // the arguments is the same in each row.
    const auto linha
        = [&](const char* servico, int cli, const char* razao, int item, const char* texto, QDate ini, int qtd) {
              L::Linha x;
              x.tipoServico = QString::fromLatin1(servico);
              x.idCliente = cli;
              x.descricaoCliente = QString::fromUtf8(razao);
              x.codigo = 7;
              x.codItem = item;
              x.anoIni = 2024;
              x.anoFim = 2025;
              x.descAtiv = QString::fromUtf8(texto);
              x.dataIni = ini;
              x.dataFim = ini.addDays(10);
              x.tipoAtiv = QStringLiteral("P");
              x.qtdParticipantes = qtd;
              l << x;
          };
    // ALFA has an action of each service and BETA has one, so the layout grouped by client shows a
    // group with both kinds and a group with a single row.
    linha("PCMSO", 1, "ALFA", 1, "PALESTRA DE ERGONOMIA", d(10, 4, 2024), 12);
    linha("PPRA", 1, "ALFA", 4, "META DE RUÍDO", d(1, 6, 2024), 0);
    linha("PCMSO", 2, "BETA", 2, "TREINAMENTO", d(3, 5, 2024), 5);
    // The first row alone is finished, with its time, the person responsible and the speaker. The
    // other two leave those columns empty.
    l[0].dataRealizacao = QDateTime(d(12, 4, 2024), QTime(9, 0));
    l[0].responsavel = QStringLiteral("DR ANA");
    l[0].palestrante = QStringLiteral("JOÃO");
    const QDateTime agora(d(14, 6, 2025), QTime(10, 20, 30));
    L::Filtro f;
    confereReferencia(QStringLiteral("ListagemCronogramasCliente"), I::listagem(l, f, agora).dump());
    // The rows and the time of printing stay the same, and the analitico flag of the filter picks
    // the other layout.
    f.analitico = true;
    f.situacao = L::Situacao::Realizadas;
    confereReferencia(QStringLiteral("ListagemCronogramasAnalitico"), I::listagem(l, f, agora).dump());
}
