// The labels' rows, name rules, copies, dot-matrix bytes and graphic sheets,
// over queued admissions made by the program's own routine.
#include "exam_reports/RelEtiquetas.h"
#include "core/ListaChamada.h"
#include "platform/data/Sql.h"
#include "platform/dotmatrix/EscP.h"

#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include "platform/report/Render.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace Etiquetas;

// Admissions are queued in a test database, read back as label rows and compared, once laid out,
// with literal text or stored references. A row goes through a selection such as pastas or
// clientes, then an optional step such as comCopias, then a page or report builder. The fixture
// supplies the clients and queued employees, and linhas flattens text pages so that a whole batch
// fits one comparison. Keys come from the database, so expected texts are built from the returned
// ids, or the key is replaced before a reference is compared.
const QString kPasta = QStringLiteral("tests/exam_reports/golden");
// Goes into CIDADE of clients and employees. The expected addresses print it as SÃO PAULO, so the
// test database must know this code under that name.
constexpr int kSaoPaulo = 3830;

// Joins the lines of a page with "|" and the pages with a line break, which keeps empty label
// lines visible: "JOSE AVILA|||" is the name followed by three empty lines.
QString linhas(const QVector<zk::dotmatrix::PaginaTexto>& paginas)
{
    QStringList r;
    for (const auto& p : paginas)
        r << p.linhasTexto().join(QLatin1Char('|'));
    return r.join(QLatin1Char('\n'));
}

class Etiquetas_ : public zktest::DbTest {
protected:
    // Every client gets the same address, so expected address texts hold for all of them. The CEP
    // is stored as bare digits and must come out masked, "01310100" as "01310-100".
    int cliente(const QString& nome)
    {
        return zktest::makeClient(db(),
            { { "RAZAO_SOCIAL", nome }, { "ENDERECO", "RUA DA ESTAÇÃO, 10" }, { "BAIRRO", "CENTRO" },
                { "CEP", "01310100" }, { "CIDADE", kSaoPaulo }, { "ESTADO", "SP" } });
    }
    // The employee has to exist first, because the queueing routine takes its key. Tests that call
    // makeEmployee directly, like the birthday one, get an employee that this helper has not
    // queued.
    int admitido(int cli, const zktest::Campos& campos)
    {
        const int e = zktest::makeEmployee(db(), cli, campos);
        Geral::ProcessaEtiquetaAdmissional(db(), cli, e);
        return e;
    }
};

TEST_F(Etiquetas_, FolderLabelsOfQueuedAdmissionsWithBothModelsBytes)
{
    const int cli = cliente(QStringLiteral("CONSTRUTORA AÇÃO LTDA"));
    // Both models are told apart by this length. The first 16 characters are "MARIA APARECIDA "
    // (its last blank is not printed), the next 16 are "DOS SANTOS FERRE", and the remaining "IRA
    // LIMA" appears only in model 2.
    const int longo = admitido(
        cli, { { "NOME", "MARIA APARECIDA DOS SANTOS FERREIRA LIMA" }, { "CPF", "12345678901" } }); // 40 characters
    // A null CPF still goes through the mask, which leaves just its punctuation, "..-", on the row
    // and on the model 2 label.
    const int semCpf = admitido(cli, { { "NOME", "JOSÉ ÁVILA" }, { "CPF", QVariant() } });
    // Queued first and deleted afterwards: an admission whose employee is gone must give no label,
    // so only the other two rows are expected.
    const int apagado = admitido(cli, { { "NOME", "APAGADO" } });
    zk::data::Sql::exec(db(), QStringLiteral("DELETE FROM EMPREGADO WHERE CODIGO = :C"), { { "C", apagado } });
    // Another client's queue stays out.
    admitido(cliente(QStringLiteral("OUTRO")), { { "NOME", "ALGUEM" } });

    const QVector<Pasta> p = pastas(db(), cli, false, QString());
    // An assertion that stops the test, since the lines below index both elements.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].idEmpregado, semCpf); // by name
    // The special code is the employee's key, a hyphen and the client's key.
    EXPECT_EQ(p[1].codigoEspecial, QStringLiteral("%1-%2").arg(longo).arg(cli));
    EXPECT_EQ(p[1].cpf, QStringLiteral("123.456.789-01"));
    EXPECT_EQ(p[0].cpf, QStringLiteral("..-"));

    // Model 1: 16 + 16 characters of the long name; model 2: the whole name,
    // the special code and the bare CPF mask; accents printed plain.
    EXPECT_EQ(linhas(paginasModelo1(p)),
        QStringLiteral("CONSTRUTORA ACAO LTDA|JOSE AVILA|||\n"
                       "CONSTRUTORA ACAO LTDA|MARIA APARECIDA|DOS SANTOS FERRE||"));
    // %2, the client's key, occurs in both labels and is filled by a single arg call; %1 and %3
    // are the two employees in printing order, not in order of creation.
    EXPECT_EQ(linhas(paginasModelo2(p)),
        QStringLiteral("CONSTRUTORA ACAO LTDA|JOSE AVILA|Codigo: %1-%2          CPF: ..-\n"
                       "CONSTRUTORA ACAO LTDA|MARIA APARECIDA DOS SANTOS FERREIRA LIMA|"
                       "Codigo: %3-%2          CPF: 123.456.789-01")
            .arg(semCpf)
            .arg(cli)
            .arg(longo));

    // The bytes of one label of each model: sizes, bold, line feeds, the
    // form feed and the job's page length.
    const auto o = opcoesEtiquetas(zk::dotmatrix::PaginaCodigo::PC850);
    const QVector<Pasta> um { p[1] };
    // A copy, so that the row held in p keeps its real code. Model 2 prints the code, hence it
    // must be fixed before the bytes are made.
    Pasta fixo = p[1];
    fixo.codigoEspecial = QStringLiteral("7-3"); // keys differ from run to run
    // The bytes are compared as spaced hexadecimal text, so printer control codes stay readable in
    // the reference and in a failure message.
    zktest::confereReferencia(kPasta, QStringLiteral("modelo1"),
        zk::dotmatrix::bytesDoTrabalho(paginasModelo1({ fixo }), o).bytes.toHex(' '));
    zktest::confereReferencia(kPasta, QStringLiteral("modelo2"),
        zk::dotmatrix::bytesDoTrabalho(paginasModelo2({ fixo }), o).bytes.toHex(' '));
    // The number of copies is the total, not an addition: one row with 3 copies gives three rows,
    // not four.
    EXPECT_EQ(comCopias(um, 3).size(), 3);
}

TEST_F(Etiquetas_, AdmissionsOnlyAndTheFolderNameRule)
{
    const int cli = cliente(QStringLiteral("CLIENTE"));
    // This query takes no client, so it answers for the whole database; it can be false here only
    // while no test data has queued an admission.
    EXPECT_FALSE(haEtiquetasAdmissionais(db()));
    EXPECT_TRUE(pastas(db(), cli, true, QString()).isEmpty());
    admitido(cli, { { "NOME", "BRUNO" } });
    admitido(cli, { { "NOME", "CARLA" } });
    EXPECT_TRUE(haEtiquetasAdmissionais(db()));
    // Nothing marks a label as produced: every run keeps the queue.
    EXPECT_EQ(pastas(db(), cli, true, QString()).size(), 2);
    EXPECT_EQ(pastas(db(), cli, true, QString()).size(), 2);

    struct Caso {
        const char* aPartir;
        QStringList nomes;
    };
    // Names up to and including the bound are dropped, and the bound need not be an existing name:
    // "BRUNOX" sorts after BRUNO and removes it, while the padded "BR" removes nobody. An empty
    // bound sets no limit, and the last name leaves an empty list.
    const Caso casos[] = {
        { "", { "BRUNO", "CARLA" } },
        { "BRUNO", { "CARLA" } }, // an equal name is left out
        { "  BR ", { "BRUNO", "CARLA" } },
        { "BRUNOX", { "CARLA" } },
        { "CARLA", {} },
    };
    for (const Caso& c : casos) {
        QStringList nomes;
        for (const Pasta& p : pastas(db(), cli, false, QString::fromUtf8(c.aPartir)))
            nomes << p.nome;
        EXPECT_EQ(nomes, c.nomes) << c.aPartir;
    }
}

TEST_F(Etiquetas_, BirthdaysOfEveryClientAndTheirNameRule)
{
    const int a = cliente(QStringLiteral("CLIENTE A"));
    const int b = cliente(QStringLiteral("CLIENTE B"));
    // The selection is given a month and no year, so 1990 plays no part in the match; only March
    // does.
    const QDateTime marco(QDate(1990, 3, 15), QTime(0, 0));
    zktest::makeEmployee(db(), a,
        { { "NOME", "PEDRO" }, { "DATA_NASCIMENTO", marco }, { "ENDERECO", "AV. PAULISTA, 1000 AP 12" },
            { "BAIRRO", "BELA VISTA" }, { "CIDADE", kSaoPaulo }, { "ESTADO", "SP" }, { "CEP", "01310100" } });
    zktest::makeEmployee(db(), b, { { "NOME", "ANA" }, { "DATA_NASCIMENTO", marco } });
    // SAIU, ABRIL and SEM DATA each have one reason to be left out: dismissed, born in another
    // month, no birth date. The two rows expected below check all three at once.
    zktest::makeEmployee(db(), b, { { "NOME", "SAIU" }, { "DATA_NASCIMENTO", marco }, { "DEMITIDO", "S" } });
    zktest::makeEmployee(
        db(), b, { { "NOME", "ABRIL" }, { "DATA_NASCIMENTO", QDateTime(QDate(1990, 4, 1), QTime()) } });
    zktest::makeEmployee(db(), b, { { "NOME", "SEM DATA" }, { "DATA_NASCIMENTO", QVariant() } });

    Aniversariantes r = aniversariantes(db(), 3);
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_FALSE(r.cancelado);
    // ANA of client B comes before PEDRO of client A, so the order is by name across clients, not
    // client by client.
    EXPECT_EQ(r.linhas[0].nome, QStringLiteral("ANA"));
    EXPECT_EQ(r.linhas[0].idCliente, b);
    EXPECT_EQ(r.linhas[1].idCliente, a);
    // Street, district, city and state are joined with hyphens and the masked CEP closes the text.
    // The row keeps its accents; they are dropped only on the printed page, which also breaks the
    // address before "CEP:".
    EXPECT_EQ(r.linhas[1].endereco, QStringLiteral("AV. PAULISTA, 1000 AP 12-BELA VISTA-SÃO PAULO-SP, CEP: 01310-100"));
    EXPECT_EQ(linhas(paginasAniversariantes({ r.linhas[1] })).toStdString(),
        "PEDRO||AV. PAULISTA, 1000 AP 12-BELA VISTA-SAO PAULO-SP,|CEP: 01310-100||");
    EXPECT_EQ(esperaAniversariantes(3), QStringLiteral("Processando Aniversariantes do Mes de MARÇO..."));

    // An equal name stays; only the rows before it go.
    QVector<Aniversariante> v = r.linhas;
    // The vector is changed in place. This differs from the bound of pastas, where the equal name
    // goes too: here ANA is removed and PEDRO stays.
    descartaAntesDoNome(v, QStringLiteral("PEDRO"));
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0].nome, QStringLiteral("PEDRO"));
    descartaAntesDoNome(v, QStringLiteral("Z"));
    EXPECT_TRUE(v.isEmpty());

    // Esc in the wait window keeps what was read.
    int perguntas = 0;
    zk::Progresso cancela;
    // Only the second question is answered with true; any later one would get false again. The
    // result must therefore remember the cancellation from that single answer.
    cancela.cancelado = [&] { return ++perguntas == 2; };
    r = aniversariantes(db(), 3, cancela);
    EXPECT_TRUE(r.cancelado);
    // Two birthdays match in March, so at most one row shows that the reading stopped before the
    // end.
    EXPECT_LE(r.linhas.size(), 1);
}

TEST_F(Etiquetas_, ClientLabelsAndCopies)
{
    cliente(QStringLiteral("ZETA COMÉRCIO DE MÁQUINAS E EQUIPAMENTOS"));
    // The list covers all clients and is not limited to the one just made, so the test picks its
    // own row by the initial Z and checks that it was found before using it.
    const QVector<Cliente> todos = clientes(db());
    const auto it = std::find_if(todos.begin(), todos.end(), [](const Cliente& k) { return k.nome.startsWith(u'Z'); });
    ASSERT_NE(it, todos.end());
    EXPECT_EQ(it->cepCidadeEstado, QStringLiteral("01310-100 SÃO PAULO SP"));
    // The name is cut into pieces of 16 characters: "ZETA COMERCIO DE" and " MAQUINAS E EQUI",
    // whose leading blank is kept. Two copies give two equal pages, one after the other.
    EXPECT_EQ(linhas(paginasClientes(comCopias(QVector<Cliente> { *it }, 2))),
        QStringLiteral("ZETA COMERCIO DE| MAQUINAS E EQUI|RUA DA ESTACAO, 10 CENTRO||01310-100 SAO PAULO SP|\n"
                       "ZETA COMERCIO DE| MAQUINAS E EQUI|RUA DA ESTACAO, 10 CENTRO||01310-100 SAO PAULO SP|"));
    // An empty optional means that the number is accepted; otherwise the refusal itself is
    // returned. One copy is the lowest number accepted here.
    EXPECT_EQ(recusaCopias(0), CopiasInvalidas);
    EXPECT_EQ(recusaCopias(1), std::nullopt);
}

// Mail merge over every queued label, and the graphic folder labels with
// three used labels skipped: the fillers first, from the top left, left to
// right. Both sheets against their golden dumps, positions in millimetres.
TEST_F(Etiquetas_, GraphicSheetsGeometryAndFillers)
{
    const int cli = cliente(QStringLiteral("CLIENTE GRÁFICO"));
    admitido(cli,
        { { "NOME", "ROBERTA" }, { "ENDERECO", "RUA UM, 5" }, { "BAIRRO", "CENTRO" }, { "CIDADE", kSaoPaulo },
            { "ESTADO", "SP" }, { "CEP", "01310100" } });
    admitido(cli, { { "NOME", "SEM CEP" }, { "CEP", QVariant() }, { "CIDADE", kSaoPaulo }, { "ESTADO", "SP" } });
    const QVector<MalaDireta> m = malaDireta(db(), cli, QString());
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].cepCidadeEstado, QStringLiteral("01310-100-SÃO PAULO-SP"));
    // The missing CEP leaves the hyphen of its mask, and the separator before the city follows it,
    // hence the two hyphens.
    EXPECT_EQ(m[1].cepCidadeEstado, QStringLiteral("--SÃO PAULO-SP"));
    // The equal name is left out here as in pastas: ROBERTA goes and SEM CEP remains.
    EXPECT_EQ(malaDireta(db(), cli, QStringLiteral("ROBERTA")).size(), 1);

    // Writes one line per item with page, name, position, size and text. Coordinates are in 96ths
    // of an inch, so 96 becomes 25.40 mm; two decimals keep tiny floating-point differences out of
    // the references.
    const auto mm = [](const zk::report::PreparedReport& r) {
        QString s;
        for (int p = 0; p < r.pages.size(); ++p)
            for (const auto& it : r.pages[p].items)
                s += QStringLiteral("%1 %2 %3,%4 %5x%6 \"%7\"\n")
                         .arg(p + 1)
                         .arg(it.name)
                         .arg(it.rect.x() * 25.4 / 96, 0, 'f', 2)
                         .arg(it.rect.y() * 25.4 / 96, 0, 'f', 2)
                         .arg(it.rect.width() * 25.4 / 96, 0, 'f', 2)
                         .arg(it.rect.height() * 25.4 / 96, 0, 'f', 2)
                         .arg(it.lines.join(QLatin1Char('|')));
        return s;
    };
    const zk::report::PreparedReport mala = relatorioMalaDireta(m);
    zktest::confereReferencia(kPasta, QStringLiteral("mala_direta"), mm(mala));
    // The label's frame is drawn with rounded corners: its corner stays
    // blank while its edge is drawn.
    const auto moldura = std::find_if(mala.pages[0].items.begin(), mala.pages[0].items.end(),
        [](const zk::report::PreparedItem& it) { return it.name == u"Shape1"; });
    ASSERT_NE(moldura, mala.pages[0].items.end());
    // Rendering at 96 dpi makes one pixel equal one unit of the item rectangles, so their
    // coordinates can index the image directly.
    const QImage pagina = zk::report::renderPage(mala.pages[0], 96);
    // Returns the darkest grey, from 0 for black to 255 for white, in the 3 by 3 pixels around a
    // point, so a thin line one pixel off is still found. The point must lie at least one pixel
    // inside the image.
    const auto escuro = [&](double x, double y) {
        int menor = 255;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                menor = qMin(menor, qGray(pagina.pixel(int(x) + dx, int(y) + dy)));
        return menor;
    };
    const QRectF r = moldura->rect;
    // The middle of the top edge must have ink, and the two opposite corners must be nearly white;
    // a square frame would darken the corners as well.
    EXPECT_LT(escuro(r.center().x(), r.top()), 160);
    EXPECT_GT(escuro(r.left(), r.top()), 230);
    EXPECT_GT(escuro(r.right(), r.bottom()), 230);

    const QVector<PastaGrafica> g = pastasGraficas(QStringLiteral("CLIENTE GRÁFICO"),
        { QStringLiteral("ZULMIRA"), QStringLiteral("ANTONIO NOME MUITO LONGO QUE NAO CABE NA ETIQUETA DA PASTA") }, 3,
        QString());
    // Three fillers and two names make five labels.
    ASSERT_EQ(g.size(), 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g[i].cliente, QStringLiteral(".")) << i;
    // ZULMIRA was passed first, yet ANTONIO follows the fillers, so the names are sorted and the
    // fillers stay ahead of them. Only the first seven letters are compared because the full name
    // is longer than the label.
    EXPECT_EQ(g[3].nome.left(7), QStringLiteral("ANTONIO"));
    const zk::report::PreparedReport pg = relatorioPastasGraficas(g);
    zktest::confereReferencia(kPasta, QStringLiteral("pastas_graficas"), mm(pg));
    // The first name lands in the second column of the second row.
    const auto nome = std::find_if(pg.pages[0].items.begin(), pg.pages[0].items.end(),
        [](const zk::report::PreparedItem& it) { return it.name == u"mNome" && !it.lines.join(QString()).isEmpty(); });
    ASSERT_NE(nome, pg.pages[0].items.end());
    // Index 3 with two labels per row is the second column of the second row: 111.60 mm across
    // and, on the next line, 52.48 mm down, each within 0.05 mm.
    EXPECT_NEAR(nome->rect.x() * 25.4 / 96, 10 + 101.60, 0.05);
    EXPECT_NEAR(nome->rect.y() * 25.4 / 96, 12 + 24.08 + 16.40, 0.05);
    EXPECT_EQ(nome->lines.size(), 1); // cut, never wrapped
    // With no names and nothing to skip there is no label at all, not even a filler.
    EXPECT_TRUE(pastasGraficas(QStringLiteral("X"), {}, 0, QString()).isEmpty());
}

} // namespace
