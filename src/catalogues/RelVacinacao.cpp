/*
 * Works out the vaccination situation of the employees of one client or one holding and turns it
 * into a printed report with an optional summary and bar chart. gera does the database work and
 * fills a Dados; monta takes it, draws the chart if a summary was asked for, and calls relatorio
 * to fill the template. Situations travel as codes from 1 to 6 until textoCurto makes them the
 * abbreviations that cells and colours use. Vaccines find their column by description. Cancelling
 * works through a flag held by Geral, which gera clears first and then polls.
 */
#include "catalogues/RelVacinacao.h"

#include "core/Aguarde.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/GeralVacinas.h"
#include "platform/data/Sql.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;
namespace R = zk::report;

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void carregaModelosVacinas()
{
    // Registers the compiled-in resource explicitly, since one linked from a static library may
    // not register itself. relatorio does this before loading its template.
    Q_INIT_RESOURCE(vacinas);
}

namespace RelVacinacao {

namespace {

struct Vacina {
    int id = 0;
    QString descricao;
};

std::vector<Vacina> controladas(zk::data::Connection& c, int idVacina)
{
    // colunasVacinas and gera both walk this list, so its fixed order, description and then id,
    // keeps them in step. An idVacina of 0 or less means no restriction to one vaccine.
    QString sql = QStringLiteral("SELECT ID_VACINA, DESCRICAO FROM VACINAS WHERE MEDICINA_DO_TRABALHO = 1");
    zk::data::Params p;
    if (idVacina > 0) {
        sql += QStringLiteral(" AND ID_VACINA = :V");
        p.insert(QStringLiteral("V"), idVacina);
    }
    sql += QStringLiteral(" ORDER BY DESCRICAO, ID_VACINA");
    std::vector<Vacina> out;
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        out.push_back({ r.value(0).toInt(), r.value(1).toString() });
    return out;
}

bool cancelado()
{
    return Geral::CancelaProcesso();
}

} // namespace

double Resumo::percentual(int situacao) const
{
    // Prevents a division by zero and a read outside contagem. With 3 of 8 counted employees in a
    // situation the result is 37.5.
    if (total == 0 || situacao < 1 || situacao > kSituacoes)
        return 0;
    return contagem[size_t(situacao)] * 100.0 / total;
}

QString textoCurto(int situacao)
{
    // The position is the situation code, so 3 gives "E.D.". corDaSituacao compares these same
    // texts, so a change here has to be repeated there.
    static const QStringList t { QString(), QStringLiteral("S.L."), QStringLiteral("C.T."), QStringLiteral("E.D."),
        QStringLiteral("V.C."), QStringLiteral("R.I."), QStringLiteral("C.I.") };
    return situacao >= 0 && situacao < t.size() ? t.at(situacao) : QString();
}

QString textoFiltro(int situacao)
{
    // Code 0 means no filter, as in gera; textoCurto would give an empty text for it.
    const QString s = situacao == 0 ? QStringLiteral("TODOS") : textoCurto(situacao);
    return QStringLiteral("Filtro por SITUAÇÃO: ") + s;
}

QString textoPercentual(double valor)
{
    // Zero leaves the cell blank. The test is on the exact value, so 0.004 still prints, as
    // "0.00", and 37.5 prints as "37.50".
    return valor == 0 ? QString() : QString::number(valor, 'f', 2);
}

QString textoContagem(int valor)
{
    return valor == 0 ? QString() : QString::number(valor);
}

QString formataCNPJ(const QString& cnpj)
{
    QString d;
    for (const QChar ch : cnpj)
        if (ch.isDigit())
            d += ch;
    // Works on the digits alone, so punctuation in the stored value does not matter:
    // "12345678901234" becomes "12.345.678/9012-34". Any other number of digits, such as the 11 of
    // a CPF, returns the text exactly as it came.
    if (d.size() != 14)
        return cnpj;
    return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

QStringList colunasVacinas(zk::data::Connection& c, int idVacina)
{
    QStringList t;
    // The cut to kColunas happens in the database's order, before the sort below, so the sort
    // changes where a vaccine stands and not which ones are chosen. Vaccines with the same
    // description share one column.
    for (const Vacina& v : controladas(c, idVacina)) {
        if (t.size() == kColunas)
            break;
        if (!t.contains(v.descricao))
            t.append(v.descricao);
    }
    std::sort(t.begin(), t.end(), Geral::MenorTextoPortugues());
    // Pads with empty titles after sorting, so the unused columns stay at the right and the list
    // has kColunas entries.
    while (t.size() < kColunas)
        t.append(QString());
    return t;
}

QList<Opcao> vacinasControladas(zk::data::Connection& c)
{
    QList<Opcao> out;
    for (const Vacina& v : controladas(c, 0))
        out.append({ v.id, v.descricao });
    return out;
}

QList<Opcao> holdings(zk::data::Connection& c)
{
    QList<Opcao> out;
    for (const QSqlRecord& r :
        Sql::rows(c, QStringLiteral("SELECT ID_HOLDING, DESCRICAO FROM HOLDINGS ORDER BY DESCRICAO, ID_HOLDING")))
        out.append({ r.value(0).toInt(), r.value(1).toString() });
    return out;
}

QString nomeEmpresa(zk::data::Connection& c, int idEmpresa)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE FROM CLINICA "
                       "WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    if (r.empty())
        return {};
    const QSqlRecord& e = r.front();
    const QStringList partes { e.value(1).toString(), e.value(2).toString(),
        Geral::RetornaNomeCidade(c, e.value(3).toInt(), e.value(4).toString()), e.value(4).toString(),
        e.value(5).toString() };
    // Gives the name on the first line and address, district, city, state and telephone joined by
    // hyphens on the second. Empty parts are not skipped, so they leave adjacent hyphens.
    return e.value(0).toString() + QLatin1Char('\n') + partes.join(QLatin1Char('-'));
}

Dados gera(zk::data::Connection& c, const Filtro& filtro, const QDate& hoje, bool silencioso,
    const std::function<void(const Progresso&)>& progresso)
{
    Dados d;
    // A request left over from an earlier run would otherwise end this one at its first check.
    Geral::SetCancelaProcesso(false);
    d.colunas = colunasVacinas(c, filtro.idVacina);
    const std::vector<Vacina> vacinas = controladas(c, filtro.idVacina);

    QString sqlClientes
        = QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF FROM CLIENTE WHERE ATIVO = 'S' AND ");
    zk::data::Params pc;
    if (filtro.holding) {
        sqlClientes += QStringLiteral("ID_HOLDING = :H");
        pc.insert(QStringLiteral("H"), filtro.idHolding);
    } else {
        sqlClientes += QStringLiteral("ID_CLIENTE = :C");
        pc.insert(QStringLiteral("C"), filtro.idCliente);
    }
    sqlClientes += QStringLiteral(" ORDER BY RAZAO_SOCIAL, ID_CLIENTE");
    const auto clientes = Sql::rows(c, sqlClientes, pc);

    QHash<int, int> resumoDaVacina; // vaccine -> index in d.resumo
    // Both maps hold positions in the result lists, not pointers, because append may move the
    // elements. Here the key is client and employee together, so one employee keeps a single
    // detail line across all vaccines.
    QHash<QPair<int, int>, int> detalheDoEmpregado;
    // The same object serves all the progress calls, so a call also carries the last values of
    // fields it does not set itself.
    Progresso pr;
    int clientesFeitos = 0;
    for (const QSqlRecord& cli : clientes) {
        const int idCliente = cli.value(0).toInt();
        pr.cliente = cli.value(1).toString();
        if (progresso)
            progresso(pr);
        // Runs before the queries below, so that they read this client's data as it stands after
        // the processing.
        Geral::ProcessaVacinas(c, idCliente, silencioso);

        const auto empregados = Sql::rows(c,
            QStringLiteral("SELECT E.CODIGO, E.NOME, E.CODIGO_SETOR, S.DESCRICAO, E.CODIGO_FUNCAO, "
                           "F.DESCRICAO, E.DATA_NASCIMENTO FROM EMPREGADO E "
                           "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = E.ID_CLIENTE AND S.CODIGO = E.CODIGO_SETOR "
                           "LEFT JOIN CLIENTE_FUNCAO F ON F.ID_CLIENTE = E.ID_CLIENTE AND F.CODIGO = E.CODIGO_FUNCAO "
                           "WHERE E.ID_CLIENTE = :C AND E.DEMITIDO IS NULL ORDER BY E.NOME, E.CODIGO"),
            { { QStringLiteral("C"), idCliente } });
        // Loaded once per client, so the test inside the employee loop is a set lookup instead of
        // another query.
        QSet<QPair<int, int>> naLista;
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_EMPREGADO, ID_VACINA FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_CLIENTE = :C"),
                 { { QStringLiteral("C"), idCliente } }))
            naLista.insert({ r.value(0).toInt(), r.value(1).toInt() });

        int nVacina = 0;
        for (const Vacina& v : vacinas) {
            ++nVacina;
            // Starts at zero for each vaccine of each client; the totals are added to the summary
            // once the employee loop has finished.
            std::array<int, kSituacoes + 1> cont {};
            // Gives -1 for a vaccine that did not fit into the columns. The employee still gets a
            // detail line then, but no cell is filled for it.
            const int coluna = int(d.colunas.indexOf(v.descricao));
            int feitos = 0;
            for (const QSqlRecord& e : empregados) {
                const int idEmpregado = e.value(0).toInt();
                const int sit = Geral::ChecaSituacao(c, idCliente, idEmpregado, v.id, hoje);
                // Counted before the list and filter tests, so the summary covers the employees
                // read for the client whichever situation is being filtered. Code 0 is not counted
                // and so stays out of the percentages.
                if (sit >= 1 && sit <= kSituacoes)
                    ++cont[size_t(sit)];
                // A cell needs three things: the employee has this vaccine in the individual list,
                // a situation other than 0, and a match with the filter, where 0 lets all through.
                // An employee with no such vaccine gets no detail line.
                const bool escreve = naLista.contains({ idEmpregado, v.id }) && sit != 0
                    && (filtro.situacao == 0 || filtro.situacao == sit);
                if (escreve) {
                    const QPair<int, int> k { idCliente, idEmpregado };
                    auto it = detalheDoEmpregado.find(k);
                    if (it == detalheDoEmpregado.end()) {
                        Detalhe nova;
                        nova.idCliente = idCliente;
                        nova.idEmpregado = idEmpregado;
                        nova.nome = e.value(1).toString();
                        nova.idSetor = e.value(2).toInt();
                        nova.descSetor = e.value(3).toString();
                        nova.idFuncao = e.value(4).toInt();
                        nova.descFuncao = e.value(5).toString();
                        nova.nascimento = e.value(6).toDate();
                        nova.idHolding = filtro.holding ? filtro.idHolding : 0;
                        nova.descHolding = filtro.descHolding;
                        nova.razaoSocial = cli.value(1).toString();
                        nova.cnpj = formataCNPJ(cli.value(2).toString());
                        d.detalhe.append(nova);
                        it = detalheDoEmpregado.insert(k, int(d.detalhe.size()) - 1);
                    }
                    // The reference is taken after the append above, which could have moved the
                    // lines. The three fields that follow are overwritten by each vaccine, so they
                    // end with the last one written, while the array keeps one text per column.
                    Detalhe& linha = d.detalhe[*it];
                    linha.situacao = textoCurto(sit);
                    linha.idVacina = v.id;
                    linha.descVacina = v.descricao;
                    if (coluna >= 0 && coluna < kColunas)
                        linha.vacinas[size_t(coluna)] = textoCurto(sit);
                }
                ++feitos;
                if (progresso) {
                    // Inside the loop the list has at least one employee, so the divisor is not
                    // zero. Whole-number division rounds down: 2 of 3 gives 66.
                    pr.porcento = feitos * 100 / int(empregados.size());
                    pr.linha = QStringLiteral("Processando vacina (%1 de %2) = %3.  ===> %4 de %5 empregados.")
                                   .arg(nVacina)
                                   .arg(vacinas.size())
                                   .arg(v.descricao)
                                   .arg(feitos)
                                   .arg(empregados.size());
                    progresso(pr);
                }
                // Returns what was gathered so far: the detail is unsorted, the chart series are
                // empty, and the counts of the vaccine in progress are not in the summary.
                if (cancelado()) {
                    d.cancelado = true;
                    return d;
                }
            }
            if (filtro.resumo) {
                // The key is the vaccine alone, so the clients of a holding add up in one line,
                // which keeps the id and name of the client that created it.
                auto it = resumoDaVacina.find(v.id);
                if (it == resumoDaVacina.end()) {
                    Resumo r;
                    r.idCliente = idCliente;
                    r.razaoSocial = cli.value(1).toString();
                    r.idVacina = v.id;
                    r.descVacina = v.descricao;
                    r.idHolding = filtro.idHolding;
                    r.descHolding = filtro.descHolding;
                    d.resumo.append(r);
                    it = resumoDaVacina.insert(v.id, int(d.resumo.size()) - 1);
                }
                Resumo& r = d.resumo[*it];
                for (int s = 1; s <= kSituacoes; ++s) {
                    // total grows by the same counts, so it stays the sum of the situations and
                    // the percentages refer to classified employees.
                    r.contagem[size_t(s)] += cont[size_t(s)];
                    r.total += cont[size_t(s)];
                }
            }
        }
        ++clientesFeitos;
        pr.porcentoHolding = clientesFeitos * 100 / int(clientes.size());
        if (progresso)
            progresso(pr);
        // Checked again because a client without employees or a list without vaccines never
        // reaches the check in the inner loop.
        if (cancelado()) {
            d.cancelado = true;
            return d;
        }
    }

    // Taken before the sort below, so the chart gets the first kColunas vaccines in the order
    // their summary lines were created. A shorter list is copied whole.
    d.grafico = d.resumo.mid(0, kColunas);
    // The positions stored in the two maps stop matching once the lists are sorted, so sorting has
    // to come after the last use of them.
    std::stable_sort(d.resumo.begin(), d.resumo.end(),
        [](const Resumo& a, const Resumo& b) { return Geral::MenorTexto(a.descVacina, b.descVacina); });
    std::stable_sort(d.detalhe.begin(), d.detalhe.end(), [](const Detalhe& a, const Detalhe& b) {
        // The name decides between lines of the same company. The sort is stable, so equal names
        // keep the order in which their lines were created.
        if (a.razaoSocial != b.razaoSocial)
            return Geral::MenorTexto(a.razaoSocial, b.razaoSocial);
        return Geral::MenorTexto(a.nome, b.nome);
    });
    return d;
}

// The printed report ----------------------------------------------------------

namespace {

// A column title written from bottom to top.
QImage tituloVertical(const QString& texto, QSize tamanho)
{
    // Width and height are swapped because the picture is turned afterwards, and doubled for a
    // sharper print. A 20 by 100 target is drawn on 200 by 40 and ends as 40 by 200, the same
    // proportions as the target.
    QImage img(tamanho.height() * 2, tamanho.width() * 2, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(img.rect().adjusted(8, 4, -8, -4), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texto);
    p.end();
    // In Qt a negative angle turns counter-clockwise, which makes the text run upwards.
    return img.transformed(QTransform().rotate(-90));
}

std::optional<std::pair<QColor, QColor>> corDaSituacao(const QString& s)
{
    // Each pair is background, then text colour. "S.L." and an empty cell give no pair, and
    // relatorio then uses black on white.
    if (s == QLatin1String("E.D."))
        return std::pair { QColor(0, 128, 0), QColor(Qt::white) };
    if (s == QLatin1String("V.C.") || s == QLatin1String("C.T.") || s == QLatin1String("R.I.")
        || s == QLatin1String("C.I."))
        return std::pair { QColor(200, 0, 0), QColor(Qt::white) };
    return std::nullopt;
}

} // namespace

R::PreparedReport relatorio(
    const Dados& d, const Filtro& f, bool agrupado, const QString& nomeEmpresa, const QImage& grafico)
{
    // The static initialiser runs the registration once, on the first call, and has to stand
    // before the template is loaded.
    static const bool carregados = (carregaModelosVacinas(), true);
    (void)carregados;
    R::Template t = R::Template::load(QStringLiteral("RelVacinacao"));
    for (R::PageDef& p : t.pages) {
        // Pages other than "Detalhe" belong to the summary and are hidden without it. Their data
        // sets are still registered below, just with no rows when gera made no summary.
        if (p.name != QLatin1String("Detalhe"))
            p.visible = f.resumo;
        for (R::BandDef& b : p.bands)
            if (b.name == QLatin1String("MasterData1") && !agrupado)
                b.groups.clear();
    }

    auto detalhe
        = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("IdCliente"), QStringLiteral("RazaoSocial"),
            QStringLiteral("CNPJ"), QStringLiteral("IdEmpregado"), QStringLiteral("NomeEmpregado"),
            QStringLiteral("DescFuncao"), QStringLiteral("DescSetor"), QStringLiteral("vac01"), QStringLiteral("vac02"),
            QStringLiteral("vac03"), QStringLiteral("vac04"), QStringLiteral("vac05"), QStringLiteral("vac06") });
    for (const Detalhe& l : d.detalhe) {
        QVariantList v { l.idCliente, l.razaoSocial, l.cnpj, l.idEmpregado, l.nome, l.descFuncao, l.descSetor };
        // Adds one value per vaccine column, which fills vac01 to vac06 by position after the
        // seven fixed values.
        for (const QString& s : l.vacinas)
            v << s;
        detalhe->appendRow(v);
    }
    auto resumo = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("DescVacina"), QStringLiteral("SL"), QStringLiteral("ED"), QStringLiteral("VC"),
            QStringLiteral("RI"), QStringLiteral("CI"), QStringLiteral("CT"), QStringLiteral("Total") });
    auto percentual = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("DescVacina"), QStringLiteral("SL"),
        QStringLiteral("ED"), QStringLiteral("VC"), QStringLiteral("RI"), QStringLiteral("CI"), QStringLiteral("CT") });
    // S.L., E.D., V.C., R.I., C.I., C.T. by their codes.
    const int ordem[] = { 1, 3, 4, 5, 6, 2 };
    for (const Resumo& r : d.resumo) {
        QVariantList q { r.descVacina }, p { r.descVacina };
        // ordem has to follow the column titles of both tables, since cells go in by position: the
        // second cell, "ED", takes code 3, and the last situation, "CT", takes code 2.
        for (int c : ordem) {
            q << textoContagem(r.contagem[size_t(c)]);
            p << textoPercentual(r.percentual(c));
        }
        q << textoContagem(r.total);
        resumo->appendRow(q);
        percentual->appendRow(p);
    }

    R::ReportData dados;
    dados.addDataSet(QStringLiteral("mdDetalhe"), detalhe);
    dados.addDataSet(QStringLiteral("mdResumo"), resumo);
    dados.addDataSet(QStringLiteral("mdPercentual"), percentual);
    dados.setVariable(QStringLiteral("Filtro"), textoFiltro(f.situacao));
    dados.setVariable(
        QStringLiteral("NomeHolding"), f.holding ? QStringLiteral("Holding: ") + f.descHolding : QString());
    dados.setVariable(QStringLiteral("Nome_Empresa"), nomeEmpresa);
    // Names run from ex01 to ex06 with two digits, and value() gives an empty title if the list is
    // shorter.
    for (int i = 0; i < kColunas; ++i)
        dados.setVariable(QStringLiteral("ex%1").arg(i + 1, 2, 10, QLatin1Char('0')), d.colunas.value(i));
    // The handler captures by reference, so it must not be called once relatorio has returned. It
    // works by object name, which ties it to the names used in the template.
    dados.beforeObject = [&](R::ObjectEvent& e) {
        const QString& n = e.object.name;
        if (n.startsWith(QLatin1String("imgTitulo"))) {
            // The digits after the nine letters of the prefix count from 1: "imgTitulo01" takes
            // column 0. The picture is drawn for the object's own size.
            const int i = n.mid(9).toInt() - 1;
            e.object.picture = tituloVertical(d.colunas.value(i), e.object.rect.size().toSize());
        } else if (n == QLatin1String("imgGrafico")) {
            e.object.picture = grafico;
        } else if (n.startsWith(QLatin1String("mVac"))) {
            // The colour comes from the current detail row and not from the object's text. Object
            // "mVac3" reads field "vac03", so numbers with or without a leading zero work.
            const int linha = e.data.currentRow(QStringLiteral("mdDetalhe"));
            const QString s
                = detalhe->value(linha, QStringLiteral("vac%1").arg(n.mid(4).toInt(), 2, 10, QLatin1Char('0')))
                      .toString();
            const auto cor = corDaSituacao(s);
            e.object.fill = cor ? cor->first : QColor(Qt::white);
            e.object.color = cor ? cor->second : QColor(Qt::black);
        }
    };
    return R::build(t, dados);
}

QImage grafico(const QList<Resumo>& series)
{
    // S.L., C.T., R.I., E.D., V.C., C.I. by their codes.
    const int codigos[] = { 1, 2, 5, 3, 4, 6 };
    // Colours belong to vaccines, not to situations. Bars and legend pick them with the same
    // remainder, so they agree, and a seventh series would reuse the first colour.
    static const QColor cores[] = { QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53), QColor(0xf6, 0xa6, 0x25),
        QColor(0x6d, 0x5f, 0xd5), QColor(0xbf, 0x59, 0x3e), QColor(0x40, 0x40, 0x40) };
    const QSize tamanho(1600, 1000);
    QImage img(tamanho, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(22);
    QFont titulo = fonte;
    titulo.setPixelSize(30);
    titulo.setBold(true);
    p.setFont(titulo);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 10, tamanho.width(), 50), Qt::AlignCenter, QStringLiteral("Levantamento estatístico (%)"));

    // The legend under the plot, one entry per vaccine, wrapped in rows.
    p.setFont(fonte);
    const QFontMetrics fm(fonte);
    QList<QRectF> entradas;
    double x = 0, linha = 0;
    const double largura = tamanho.width() - 160.0;
    for (const Resumo& r : series) {
        // 34 leaves room for the colour square and its gap, 30 separates one entry from the next.
        const double w = 34 + fm.horizontalAdvance(r.descVacina) + 30;
        // The x > 0 test keeps an entry wider than the whole row from leaving an empty row before
        // it.
        if (x > 0 && x + w > largura) {
            x = 0;
            linha += 34;
        }
        entradas << QRectF(x, linha, w, 30);
        x += w;
    }
    // The legend is measured first because the plot gets the height that is left. One row needs
    // 44, so the plot is 1000 - 80 - 60 - 44 = 816 high; a second row takes another 34.
    const double alturaLegenda = series.isEmpty() ? 0 : linha + 44;
    const QRectF area(100, 80, tamanho.width() - 160.0, tamanho.height() - 80.0 - 60 - alturaLegenda);

    // Axis 0 to 100 with a line every 10.
    for (int v = 0; v <= 100; v += 10) {
        // Image coordinates grow downwards, so 0 lies on the bottom edge and 100 on the top one.
        const double y = area.bottom() - area.height() * v / 100.0;
        p.setPen(QPen(v == 0 ? Qt::black : QColor(0xd0, 0xd0, 0xd0), 1));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y - 15, area.left() - 10, 30), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    p.drawLine(area.bottomLeft(), area.topLeft());
    const int n = int(std::size(codigos));
    const double grupo = area.width() / n;
    // The bars fill 80% of a group, with 10% free on either side. The plot is 1440 wide, so a
    // group has 240, and six series give bars of 192 / 6 = 32. The test avoids dividing by zero
    // without series.
    const double barra = series.isEmpty() ? 0 : grupo * 0.8 / series.size();
    for (int i = 0; i < n; ++i) {
        const double x0 = area.left() + grupo * i + grupo * 0.1;
        for (int k = 0; k < series.size(); ++k) {
            // codigos maps the group's place on the axis to the code; the third group, i = 2,
            // shows code 5. Limiting the value to 0 to 100 keeps a bar inside the plot.
            const double v = std::clamp(series[k].percentual(codigos[i]), 0.0, 100.0);
            const double h = area.height() * v / 100.0;
            p.fillRect(QRectF(x0 + barra * k, area.bottom() - h, barra, h), cores[k % std::size(cores)]);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left() + grupo * i, area.bottom() + 5, grupo, 40), Qt::AlignHCenter | Qt::AlignTop,
            textoCurto(codigos[i]));
    }
    const double topoLegenda = area.bottom() + 60;
    // A single row is centred by its real width x. Once wrapped, x is just the width of the last
    // row, so the full width is used and the rows start at the plot's left edge.
    const double esquerdaLegenda = area.left() + (largura - (linha > 0 ? largura : x)) / 2;
    for (int k = 0; k < series.size(); ++k) {
        const QRectF e = entradas[k].translated(esquerdaLegenda, topoLegenda);
        p.fillRect(QRectF(e.left(), e.top() + 5, 20, 20), cores[k % std::size(cores)]);
        p.drawText(QRectF(e.left() + 28, e.top(), e.width() - 28, e.height()), Qt::AlignLeft | Qt::AlignVCenter,
            series[k].descVacina);
    }
    p.end();
    return img;
}

zk::report::PreparedReport monta(const Dados& d, const Filtro& f, bool agrupado, const QString& nomeEmpresa)
{
    // Without a summary no chart is drawn and an empty image is passed, as the pages other than
    // "Detalhe" are hidden. The series come from d.grafico, which is already cut to kColunas, and
    // not from d.resumo.
    return relatorio(d, f, agrupado, nomeEmpresa, f.resumo ? grafico(d.grafico) : QImage());
}

} // namespace RelVacinacao
