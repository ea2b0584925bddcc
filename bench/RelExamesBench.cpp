// The clinical exams performed in a year for all clients over a large
// clinic: 2,000 clients, 100,000 employees, 400,000 records over eight years
// and 2,000,000 complementary exam rows. The selection alone, then the
// selection with the report built (the layout by employee, grouped by client,
// with its summary page); the rows and pages are printed as counters. Each
// has its reference in the same run, checked equal in content before either
// is timed: the same rows as one statement, and those rows laid out by hand
// as the same pages.
#include "BancoBench.h"
#include "MainBench.h"
#include "core/GeralLookups.h"
#include "exam_reports/RelExamesRealizados.h"
#include "platform/data/Transaction.h"
#include "platform/report/PreparedReport.h"

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <QHash>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("RELEXAMES.FDB"), QStringLiteral("bench_relexames"))
    {
        // One transaction covers the whole load, and each EXECUTE BLOCK loops inside the server,
        // so the rows cost no round trip each.
        Transaction t(conn);
        QSqlQuery q(conn.db());
        // Each client gets one sector and one function whose code equals the client's id, so the
        // later blocks can use one expression for the three keys.
        zkbench::roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
            "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, CNPJ_CPF) VALUES (:I, 'CLIENTE ' || :I, 'S', "
            "'12345678000195'); "
            "INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:I, :I, 'PRODUCAO'); "
            "INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:I, :I, 'OPERADOR'); "
            "I = I + 1; END END");
        // Employees are dealt out to the clients in turn, 50 to each: employee 2001 gives
        // MOD(2000, 2000) + 1, client 1 again.
        zkbench::roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100000) DO BEGIN "
            "INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, SEXO, CODIGO_SETOR, CODIGO_FUNCAO, "
            "DATA_NASCIMENTO, CPF) VALUES (MOD(:I - 1, 2000) + 1, :I, 'EMPREGADO ' || :I, 'M', MOD(:I - 1, 2000) + 1, "
            "MOD(:I - 1, 2000) + 1, DATE '1985-01-01', '12345678901'); I = I + 1; END END");
        zkbench::roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10) DO BEGIN "
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, 'COMPLEMENT', "
            "'E0' || :I, 'EXAME ' || :I, ''); I = I + 1; END END");
        // 400,000 records from 2018 to 2025 (about 50,000 a year), five exams each.
        zkbench::roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE E INTEGER; DECLARE J INTEGER; BEGIN "
            "WHILE (I <= 400000) DO BEGIN E = 1 + MOD(:I, 100000); "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO, "
            "ID_SETOR, ID_FUNCAO, HORA_EXAME) VALUES (:I, MOD(:E - 1, 2000) + 1, :E, MOD(:I, 5), "
            "DATEADD(DAY, MOD(:I, 2920), DATE '2018-01-01'), IIF(MOD(:I, 7) = 0, 'I', 'A'), MOD(:E - 1, 2000) + 1, "
            "MOD(:E - 1, 2000) + 1, '08:00'); "
            "J = 0; WHILE (J < 5) DO BEGIN INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, "
            "DATA_MARCACAO, RESULTADO) VALUES (:I, 'E0' || :J, DATEADD(DAY, MOD(:I, 2920), DATE '2018-01-01'), "
            "'N'); J = J + 1; END I = I + 1; END END");
        t.commit();
        // Called after the commit, when the rows are in place; statistics left over from empty
        // tables could lead the optimizer to a poor plan.
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

RelExamesRealizados::Filtro ano2024()
{
    RelExamesRealizados::Filtro f;
    f.inicial = QDate(2024, 1, 1);
    // The last day is part of the period; leReferencia turns it into an exclusive bound on the
    // next day.
    f.final_ = QDate(2024, 12, 31);
    return f;
}

// The same rows as one statement through the driver, every value read: the
// year's records with their client, sector, function, employee and
// attendant, without the lines' texts, the order or the totals.
const char* const kReferencia
    = "SELECT C.RAZAO_SOCIAL, C.CNPJ_CPF, S.DESCRICAO, FU.DESCRICAO, F.ID_EMPREGADO, E.NOME, F.TIPO_EXAME, "
      "F.DATA_EXAME, F.SITUACAO, (SELECT FIRST 1 O.NOME FROM OPERADORES O WHERE O.ID_USUARIO = F.ID_ATENDENTE), "
      "F.HORA_EXAME FROM FICHA_MEDICA F JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE "
      "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = F.ID_CLIENTE AND S.CODIGO = F.ID_SETOR "
      "LEFT JOIN CLIENTE_FUNCAO FU ON FU.ID_CLIENTE = F.ID_CLIENTE AND FU.CODIGO = F.ID_FUNCAO "
      "LEFT JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
      "WHERE F.DATA_EXAME >= :INICIO AND F.DATA_EXAME < :FIM";

// The reference statement over 2024, every value of each row read, in its
// own transaction.
void leReferencia(Banco& b, benchmark::State& state, const std::function<void(const std::vector<QVariant>&)>& porLinha)
{
    const auto f = ano2024();
    Transaction t(b.conn);
    QSqlQuery q(b.conn.db());
    q.setForwardOnly(true);
    // The upper bound is midnight of 1 January 2025, compared with <, so a record of 31 December
    // counts whatever its time. A failing statement marks the benchmark as skipped through the
    // error callback. Each row reaches porLinha with its values in the order of the select list.
    zkbench::preparaELe(q, kReferencia,
        { { ":INICIO", f.inicial.startOfDay() }, { ":FIM", f.final_.addDays(1).startOfDay() } },
        [&](const char* e) { state.SkipWithError(e); }, porLinha);
}

// Each row as (employee, date, employee's name, sector), by employee.
using Chaves = std::vector<std::tuple<int, QDate, QString, QString>>;

Chaves daReferencia(Banco& b, benchmark::State& state)
{
    Chaves out;
    leReferencia(b, state, [&](const std::vector<QVariant>& l) {
        // The indexes are positions in kReferencia's select list: 4 is the employee's code, 7 the
        // date, 5 the name and 2 the sector. A column added in the middle of that list shifts
        // them, here and in relatorioReferencia.
        out.emplace_back(l[4].toInt(), l[7].toDate(), l[5].toString().trimmed(), l[2].toString().trimmed());
    });
    return out;
}

// Both sides give the same rows, or the ratio means nothing.
bool confere(Banco& b, benchmark::State& state)
{
    // The static makes the comparison run once per process, before the timed loop of whichever
    // selection benchmark comes first; the other one reuses the result.
    static const bool iguais = [&] {
        Chaves produto;
        for (const auto& l : RelExamesRealizados::seleciona(b.conn, ano2024()).linhas)
            produto.emplace_back(l.codigoEmp, l.dataRealizacao, l.nomeEmp, l.descSetor);
        Chaves ref = daReferencia(b, state);
        // The reference statement has no ORDER BY, so both sides are sorted before they are
        // compared. As vectors they must also agree in how often a row occurs.
        std::sort(produto.begin(), produto.end());
        std::sort(ref.begin(), ref.end());
        // Two empty results would be equal without proving anything, so an empty selection counts
        // as a failure.
        if (produto == ref && !produto.empty())
            return true;
        std::fprintf(stderr, "product %zu rows, reference %zu\n", produto.size(), ref.size());
        return false;
    }();
    // Outside the static, so that each benchmark that asks is marked as skipped, not just the one
    // that ran the comparison.
    if (!iguais)
        state.SkipWithError("the reference's rows differ from the run's");
    return iguais;
}

void BM_RealizadosNoAnoSelecao(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(b, state))
        return;
    qsizetype linhas = 0;
    for (auto _ : state)
        linhas = RelExamesRealizados::seleciona(b.conn, ano2024()).linhas.size();
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_RealizadosNoAnoSelecao)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReferenciaRealizadosNoAnoSelecao(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(b, state))
        return;
    size_t linhas = 0;
    // Besides reading, this times the building of the four-field keys, with their trimming; the
    // sort is left to confere and is not timed.
    for (auto _ : state)
        linhas = daReferencia(b, state).size();
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_ReferenciaRealizadosNoAnoSelecao)->Unit(benchmark::kMillisecond)->Iterations(3);

// The report's clock, the same for the run and its reference when they are
// compared.
const QDateTime kAgora(QDate(2025, 1, 2), QTime(10, 0));

// The printed report's reference: the reference statement's rows, sorted by
// client, employee and exam, counted, and laid out by hand as the report by
// employee prints them: the same texts in the same boxes, broken into lines
// by the same measuring, the same band heights and page breaks, the page
// numbers written in at the end; then the summary pages by client and exam.
// No template, expressions, data sources or variant tables.
struct ItemRef {
    QRectF rect;
    QString text;
    QStringList lines;
    bool linha = false;
};
using PaginaRef = std::vector<ItemRef>;

// One record with its values already in the form in which they are printed, except the date, which
// is formatted when its row is laid out.
struct LinhaRef {
    QString cliente, cnpj, setor, funcao;
    int emp = 0;
    QString nome, exame;
    QDate data;
    QString situacao, atendente, hora;
};

// Only size and weight are set. The family and the rest keep FontDef's defaults, which have to
// measure like the report's own font, or the line breaks differ and confereRelatorio fails.
zk::report::FontDef fonte(double tamanho, bool negrito)
{
    zk::report::FontDef f;
    f.size = tamanho;
    f.bold = negrito;
    return f;
}

// A small page builder. Set the header callbacks, open with comeca(true), place bands with poe,
// and close with termina. A band is a list of items with positions relative to its own top; y is
// the next free position on the last page.
class Diagramacao {
public:
    Diagramacao()
    {
        const double u = zk::report::kUnitsPerMm;
        // A4 landscape, 297 by 210 mm, less a margin of 10 mm on each side: 277 by 190 mm in
        // report units.
        area = QRectF(10 * u, 10 * u, (297 - 20) * u, (210 - 20) * u);
    }

    std::vector<PaginaRef> paginas;

    // A text box at (x, dy) of the band being built.
    void texto(PaginaRef& band, double x, double dy, double w, double h, const zk::report::FontDef& f, const QString& t,
        bool quebra = true, double cresce = -1)
    {
        // The text wraps within the box less the horizontal gap on both sides, as the report's own
        // measuring does.
        ItemRef it { QRectF(x, dy, w, h), t, zk::report::breakLines(t, f, w - 2 * zk::report::kGapX, quebra) };
        // A negative cresce keeps the height fixed. Otherwise it is the height of one line, and
        // the box grows but never shrinks below h: three lines at 12 need 36 plus two vertical
        // gaps.
        if (cresce >= 0)
            it.rect.setHeight(std::max(h, it.lines.size() * cresce + 2 * zk::report::kGapY));
        band.push_back(std::move(it));
    }
    void linha(PaginaRef& band, double dy) { band.push_back({ QRectF(0, dy, 1047, 0), {}, {}, true }); }

    // The band at the current position, on a new page when it does not fit.
    void poe(PaginaRef band, double altura)
    {
        // The 0.01 absorbs rounding in the summed heights: a band of 14 still goes into 13.995
        // units. A band is never split between pages.
        if (altura > fundo - y + 0.01)
            novaPagina();
        poeAqui(std::move(band), altura);
    }
    // Places the band without asking whether it fits. The headers and the footer must use this
    // one: through poe, a header that did not fit would open a page, which would print the header
    // again.
    void poeAqui(PaginaRef band, double altura)
    {
        for (ItemRef& it : band) {
            it.rect.translate(area.left(), y);
            paginas.back().push_back(std::move(it));
        }
        y += altura;
    }

    void comeca(bool titulo)
    {
        paginas.emplace_back();
        y = area.top();
        // Keeps 16 units free at the foot of the page, the height of the band that termina puts
        // there.
        fundo = area.bottom() - 16;
        // The report header is called without a check, so it must be set before comeca(true). The
        // page header may be null, and then the later pages start with no header.
        if (titulo)
            cabecalhoDoRelatorio();
        else if (cabecalhoDePagina)
            cabecalhoDePagina();
        // Taken after the header, so that paginaComConteudo can tell a page with bands from one
        // that has only its header.
        topo = y;
    }
    void termina()
    {
        PaginaRef band;
        linha(band, 1);
        texto(band, 0, 2, 1047, 14, fonte(7, false), empresa);
        const double guarda = y;
        // The footer goes into the reserved strip, so y is moved there for one band and then put
        // back.
        y = fundo;
        poeAqui(std::move(band), 16);
        y = guarda;
    }
    void novaPagina()
    {
        // The footer comes first: bands go to the last page in paginas, and comeca adds a new one.
        termina();
        comeca(false);
    }
    bool paginaComConteudo() const { return y > topo + 0.01; }

    std::function<void()> cabecalhoDoRelatorio, cabecalhoDePagina;
    QString empresa;
    QRectF area;
    double y = 0, topo = 0, fundo = 0;
};

struct Coluna {
    double x, w;
    QString titulo;
};
// The titles and the cells share these boxes, which leave 4 units between neighbours: 0 + 166 is
// followed by 170. The order must match textos in the row loop, which counts on five columns.
const Coluna kColunas[] = { { 0, 166, QStringLiteral("Exame") }, { 170, 76, QStringLiteral("Data") },
    { 250, 146, QStringLiteral("Situação") }, { 400, 36, QStringLiteral("Hora") },
    { 440, 116, QStringLiteral("Atendente") } };

// Reads and formats the rows, sorts them, lays out the list by client and employee, then the
// summary, and writes the page numbers last, when the number of pages is known.
std::vector<PaginaRef> relatorioReferencia(Banco& b, benchmark::State& state, const QHash<QString, QString>& descExames,
    const QString& periodo, const QString& nomeFiltro)
{
    std::vector<LinhaRef> linhas;
    leReferencia(b, state, [&](const std::vector<QVariant>& l) {
        QString cnpj = l[1].toString().trimmed();
        // 12345678000195 becomes 12.345.678/0001-95; a value of any other length is printed as it
        // is.
        if (cnpj.size() == 14)
            cnpj = cnpj.left(2) + u'.' + cnpj.mid(2, 3) + u'.' + cnpj.mid(5, 3) + u'/' + cnpj.mid(8, 4) + u'-'
                + cnpj.mid(12, 2);
        const QString sit = l[8].toString().trimmed();
        // An exam code missing from descExames gives an empty text. A situation other than A or I,
        // null included, prints as awaiting the result; the generated rows hold only A and I.
        linhas.push_back({ l[0].toString().trimmed(), cnpj, l[2].toString().trimmed(), l[3].toString().trimmed(),
            l[4].toInt(), l[5].toString().trimmed(), descExames.value(l[6].toString().trimmed()), l[7].toDate(),
            sit == u"A" ? QStringLiteral("APTO")
                        : (sit == u"I" ? QStringLiteral("INAPTO") : QStringLiteral("AGUARDANDO RESULTADO")),
            l[9].toString().trimmed(), l[10].toString().trimmed() });
    });
    // The grouping below depends on this order. The comparison is by character code, so CLIENTE 10
    // comes before CLIENTE 2. An employee's four generated records lie at least 720 days apart, so
    // none has two in the year and no ties arise.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaRef& a, const LinhaRef& c) {
        if (int r = QString::compare(a.cliente, c.cliente))
            return r < 0;
        if (int r = QString::compare(a.nome, c.nome))
            return r < 0;
        return QString::compare(a.exame, c.exame) < 0;
    });

    const auto normal = fonte(8, false);
    const auto negrito = fonte(8, true);
    const auto titulo = fonte(12, true);
    const double altLinha = zk::report::lineSpacing(normal);
    Diagramacao d;
    d.empresa = QStringLiteral("CLINICA");
    const QString hoje = QStringLiteral("Data: ") + kAgora.date().toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral("   Hora: ") + kAgora.time().toString(QStringLiteral("hh:mm:ss"));
    std::vector<std::pair<size_t, size_t>> numeros; // the page-number box of each page: (page, item)
    d.cabecalhoDoRelatorio = [&] {
        PaginaRef band;
        d.texto(band, 0, 0, 1047, 18, titulo, QStringLiteral("RELATÓRIO DE EXAMES CLÍNICOS REALIZADOS"));
        d.texto(band, 0, 20, 1047, 14, negrito, periodo);
        d.texto(band, 0, 38, 1047, 14, normal, nomeFiltro, true, altLinha);
        // How far the filter's text grew beyond one line; band.back() is its box only until the
        // next texto call. With a growth of 24 the column titles move from 56 to 80 and the rule
        // to 95, which is then also the band's height.
        const double cresce = band.back().rect.height() - 14;
        for (const Coluna& c : kColunas)
            d.texto(band, c.x, 56 + cresce, c.w, 14, negrito, c.titulo, false);
        d.linha(band, 71 + cresce);
        d.poeAqui(std::move(band), std::max(74.0, 71 + cresce));
    };
    d.cabecalhoDePagina = [&] {
        PaginaRef band;
        d.texto(band, 0, 0, 400, 14, normal, hoje);
        d.texto(band, 747, 0, 300, 14, normal, QStringLiteral("Página"));
        // Noted before the band is placed: the page's present item count plus 1 is where the
        // band's second item, the page number, will land.
        numeros.emplace_back(d.paginas.size() - 1, d.paginas.back().size() + 1);
        d.poeAqui(std::move(band), 16);
    };
    d.comeca(true);
    int doCliente = 0, doEmpregado = 0;
    const auto total = [&](double dy, double altura, const QString& rotulo, int n) {
        PaginaRef band;
        d.texto(band, 0, dy, 500, 14, negrito, rotulo + QString::number(n));
        d.poe(std::move(band), altura);
    };
    for (size_t k = 0; k < linhas.size(); ++k) {
        const LinhaRef& l = linhas[k];
        // 0 is a new client, 1 a new employee of the same client, 2 another record of the same
        // employee. Groups go by the printed names, compared with the row before.
        const int nivel = k == 0 || l.cliente != linhas[k - 1].cliente ? 0 : (l.nome != linhas[k - 1].nome ? 1 : 2);
        // The previous groups are closed before the new ones open, the inner total first. The
        // counters still hold their values here, as they are reset only after the new headings.
        if (k > 0 && nivel < 2) {
            total(1, 16, QStringLiteral("Total Realizado:   "), doEmpregado);
            if (nivel == 0)
                total(2, 18, QStringLiteral("Total por Cliente:   "), doCliente);
        }
        if (nivel == 0) {
            // Each client after the first starts on a new page; k > 0 keeps the first one under
            // the report header.
            if (k > 0 && d.paginaComConteudo())
                d.novaPagina();
            PaginaRef band;
            d.texto(band, 0, 3, 700, 14, negrito, QStringLiteral("Empresa: ") + l.cliente);
            d.texto(band, 720, 3, 327, 14, negrito, QStringLiteral("CNPJ: ") + l.cnpj);
            d.poe(std::move(band), 20);
            doCliente = 0;
        }
        // A new client also opens a new employee, even if the name is the same as in the row
        // before.
        if (nivel <= 1) {
            PaginaRef band;
            d.texto(band, 0, 2, 1047, 14, negrito,
                QStringLiteral("Nome: ") + l.nome + QStringLiteral("     Função: ") + l.funcao
                    + QStringLiteral("     Setor: ") + l.setor);
            d.poe(std::move(band), 18);
            doEmpregado = 0;
        }
        ++doCliente;
        ++doEmpregado;
        PaginaRef band;
        const QString textos[]
            = { l.exame, l.data.toString(QStringLiteral("dd/MM/yyyy")), l.situacao, l.hora, l.atendente };
        for (int c = 0; c < 5; ++c)
            d.texto(band, kColunas[c].x, 0, kColunas[c].w, 14, normal, textos[c], false);
        // If the row starts a new page, only the page header is printed there; the client and
        // employee bands are not repeated.
        d.poe(std::move(band), 14);
    }
    // The loop prints totals only when a following group begins, so the last groups are closed
    // here. With no rows there is just a Total Geral of 0.
    if (!linhas.empty()) {
        total(1, 16, QStringLiteral("Total Realizado:   "), doEmpregado);
        total(2, 18, QStringLiteral("Total por Cliente:   "), doCliente);
    }
    total(3, 20, QStringLiteral("Total Geral:   "), int(linhas.size()));
    d.termina();

    // The summary: the count of each client and exam text.
    std::vector<std::tuple<QString, QString, int>> totais;
    {
        // Pointers into linhas, to sort without copying the texts; linhas must not change while
        // they are in use.
        std::vector<const LinhaRef*> porExame;
        porExame.reserve(linhas.size());
        for (const LinhaRef& l : linhas)
            porExame.push_back(&l);
        std::stable_sort(porExame.begin(), porExame.end(), [](const LinhaRef* a, const LinhaRef* c) {
            if (int r = QString::compare(a->cliente, c->cliente))
                return r < 0;
            return QString::compare(a->exame, c->exame) < 0;
        });
        for (const LinhaRef* l : porExame) {
            if (totais.empty() || std::get<0>(totais.back()) != l->cliente || std::get<1>(totais.back()) != l->exame)
                totais.emplace_back(l->cliente, l->exame, 0);
            ++std::get<2>(totais.back());
        }
    }
    // The summary's later pages get no header, and as only that callback adds to numeros, no page
    // number either.
    d.cabecalhoDePagina = nullptr;
    // Replaced before comeca(true) below, which prints it. The captured texts and fonts are the
    // same as in the list.
    d.cabecalhoDoRelatorio = [&] {
        PaginaRef band;
        d.texto(band, 0, 0, 1047, 18, titulo, QStringLiteral("RELATÓRIO DE EXAMES CLÍNICOS REALIZADOS"));
        d.texto(band, 0, 20, 1047, 14, negrito, periodo);
        d.texto(band, 0, 38, 1047, 16, negrito, QStringLiteral("S U M Á R I O  (Agrupamento por Exame)"));
        d.texto(band, 0, 58, 450, 14, negrito, QStringLiteral("CLIENTE"));
        d.texto(band, 460, 58, 450, 14, negrito, QStringLiteral("EXAME"));
        d.texto(band, 920, 58, 127, 14, negrito, QStringLiteral("TOTAL"));
        d.linha(band, 73);
        d.poeAqui(std::move(band), 76);
    };
    d.comeca(true);
    int soma = 0, geral = 0;
    // Reads soma when it is called, so the loop has to call it before setting soma back to 0.
    const auto rodapeCliente = [&] {
        PaginaRef band;
        d.texto(band, 460, 2, 450, 14, negrito, QStringLiteral("TOTAL"));
        d.texto(band, 920, 2, 127, 14, negrito, QString::number(soma));
        d.poe(std::move(band), 18);
    };
    for (size_t k = 0; k < totais.size(); ++k) {
        const auto& [cliente, exame, n] = totais[k];
        if (k == 0 || cliente != std::get<0>(totais[k - 1])) {
            if (k > 0)
                rodapeCliente();
            PaginaRef band;
            d.texto(band, 0, 1, 900, 14, negrito, cliente);
            d.poe(std::move(band), 16);
            soma = 0;
        }
        soma += n;
        geral += n;
        PaginaRef band;
        d.texto(band, 460, 0, 450, 14, normal, exame);
        d.texto(band, 920, 0, 127, 14, normal, QString::number(n));
        d.poe(std::move(band), 14);
    }
    if (!totais.empty())
        rodapeCliente();
    {
        PaginaRef band;
        d.texto(band, 460, 3, 450, 14, negrito, QStringLiteral("TOTAL GERAL"));
        d.texto(band, 920, 3, 127, 14, negrito, QString::number(geral));
        d.poe(std::move(band), 20);
    }
    d.termina();

    // The total includes the first page and the summary, though neither shows a number: with 10
    // list pages and 2 of summary, the second page reads "Página 2 de 12".
    const QString de = QStringLiteral(" de ") + QString::number(d.paginas.size());
    for (const auto& [p, i] : numeros) {
        ItemRef& it = d.paginas[p][i];
        it.text = QStringLiteral("Página ") + QString::number(p + 1) + de;
        // The broken lines are replaced along with the text, since confereRelatorio compares both.
        it.lines = QStringList { it.text };
    }
    // A member of a local object is not moved implicitly on return; without std::move the pages
    // would be copied.
    return std::move(d.paginas);
}

struct ContextoRelatorio {
    QHash<QString, QString> descExames;
    QString periodo, nomeFiltro;
};

ContextoRelatorio contextoRelatorio()
{
    ContextoRelatorio c;
    // The texts come from the application's own functions, so a difference found by
    // confereRelatorio points to the rows or the layout.
    for (const char* t : { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "P" })
        c.descExames.insert(QString::fromLatin1(t), Geral::RetornaDescExame(QString::fromLatin1(t)));
    c.periodo = RelExamesRealizados::periodo(ano2024());
    c.nomeFiltro = RelExamesRealizados::nomeFiltro(ano2024());
    return c;
}

// The same pages with the same texts, in the same boxes and lines, or the
// ratio means nothing.
bool confereRelatorio(Banco& b, benchmark::State& state)
{
    static const bool iguais = [&] {
        const auto f = ano2024();
        // The clock is passed in because the page header prints the date and time; both sides use
        // kAgora.
        const zk::report::PreparedReport r = RelExamesRealizados::relatorio(
            RelExamesRealizados::seleciona(b.conn, f), f, QStringLiteral("CLINICA"), kAgora);
        const std::vector<PaginaRef> ref = relatorioReferencia(
            b, state, contextoRelatorio().descExames, contextoRelatorio().periodo, contextoRelatorio().nomeFiltro);
        // Checked first, so that the loop below can index the pages of both sides with one
        // counter.
        if (size_t(r.pageCount()) != ref.size()) {
            std::fprintf(stderr, "product %d pages, reference %zu\n", r.pageCount(), ref.size());
            return false;
        }
        // Two decimals hide the rounding differences between two ways of adding up the same
        // positions.
        const auto caixa = [](const QRectF& x) {
            return QString::asprintf("%.2f %.2f %.2f %.2f", x.left(), x.top(), x.width(), x.height());
        };
        for (size_t p = 0; p < ref.size(); ++p) {
            QStringList produto, referencia;
            // Only texts and rules are compared, the two kinds the reference draws. They are
            // compared in drawing order, so the same items in another order count as a difference.
            for (const zk::report::PreparedItem& it : r.pages[int(p)].items)
                if (it.kind == zk::report::ObjectKind::Text || it.kind == zk::report::ObjectKind::Line)
                    produto << caixa(it.rect) + u'|' + it.text + u'|' + it.lines.join(u'/');
            for (const ItemRef& it : ref[p])
                referencia << caixa(it.rect) + u'|' + it.text + u'|' + it.lines.join(u'/');
            if (produto != referencia) {
                std::fprintf(stderr, "page %zu differs:\n--- product\n%s\n--- reference\n%s\n", p + 1,
                    qPrintable(produto.join(u'\n')), qPrintable(referencia.join(u'\n')));
                return false;
            }
        }
        return !ref.empty();
    }();
    if (!iguais)
        state.SkipWithError("the reference's pages differ from the report's");
    return iguais;
}

void BM_RealizadosNoAnoRelatorio(benchmark::State& state)
{
    Banco& b = banco();
    if (!confereRelatorio(b, state))
        return;
    int paginas = 0;
    for (auto _ : state) {
        const auto f = ano2024();
        const auto d = RelExamesRealizados::seleciona(b.conn, f);
        // Called without the clock, unlike in the check; the result is used only for its page
        // count.
        paginas = RelExamesRealizados::relatorio(d, f, QStringLiteral("CLINICA")).pageCount();
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_RealizadosNoAnoRelatorio)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReferenciaRealizadosNoAnoRelatorio(benchmark::State& state)
{
    Banco& b = banco();
    if (!confereRelatorio(b, state))
        return;
    // Looked up before the loop, so the reference's time covers the reading, the sorting and the
    // layout but not these texts.
    const ContextoRelatorio c = contextoRelatorio();
    size_t paginas = 0;
    for (auto _ : state)
        paginas = relatorioReferencia(b, state, c.descExames, c.periodo, c.nomeFiltro).size();
    state.counters["paginas"] = double(paginas);
}
BENCHMARK(BM_ReferenciaRealizadosNoAnoRelatorio)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

ZK_BENCH_MAIN_RELATORIOS
