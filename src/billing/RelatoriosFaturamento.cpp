/*
 * Turns the computed billing tables into printable reports. reune takes everything the reports
 * need from the database into one Dados, pedidos picks the layouts of the run, and prepara builds
 * one layout: it sorts a copy of the data, adjusts the template in modelo, binds the tables in
 * ligaDados and lets the engine call back for names, objects and bands. The callbacks find their
 * record by the engine's row number, so the vectors they read need the order of the bound tables.
 * The layout name ties these steps together and is compared by exact text, prefix or suffix.
 */
#include "billing/RelatoriosFaturamento.h"

#include "billing/ListagensFaturamento.h"
#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/Instalacao.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "platform/data/Sql.h"

#include <QPainter>
#include <QSqlRecord>

#include <algorithm>
#include <functional>
#include <memory>

// Kept outside every namespace because Q_INIT_RESOURCE declares the resource's init function in
// the scope where it is used; inside RelatoriosFaturamento it would refer to a function that does
// not exist.
static void carregaModelosFaturamento()
{
    Q_INIT_RESOURCE(faturamento_relatorios);
}

namespace R = zk::report;
namespace Sql = zk::data::Sql;
namespace ES = FaturamentoESocial;
using namespace Faturamento;

namespace RelatoriosFaturamento {

namespace {

// The caption that stands for no choice in the attendant, agreement, client and representative
// texts of the options. It is compared exactly, including case, so the callers must pass this same
// spelling.
const QString kTodos = QStringLiteral("Todos");

// A null column and one holding only blanks both come out empty, so the tests with isEmpty further
// down treat them alike.
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Money as finished text, for the names frRelatorioGetValue answers. The columns of the bound
// tables carry the plain number from real instead.
QString dinheiro(Moeda m)
{
    return R::formatValue(m.toDouble(), QStringLiteral("%2.2n"));
}

double real(Moeda m)
{
    return m.toDouble();
}

// The unit price a total row prints: none where its lines' prices differed
// (the first line's price, or the last row's in a merged row, times the
// quantity would not give the total printed beside it).
QVariant unitarioImpresso(const TotalExame& e)
{
    // Compares by multiplication, which avoids a division and its rounding. Three exams at 10,00
    // with a total of 30,00 print 10,00; with a total of 28,00 the cell is null.
    return e.VLR_UNITARIO * e.TOTAL == e.VLR_TOTAL ? QVariant(real(e.VLR_UNITARIO)) : QVariant();
}

// An invalid date becomes a null cell, so the table never holds an invalid QDate.
QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The two invoice layouts share their tables, their template switches and the band handler. The
// match is exact, so other layouts beginning with "frRel" do not take this path.
bool ehFatura(const QString& layout)
{
    return layout == u"frRelatorio" || layout == u"frRelatorioAnalitico";
}

std::shared_ptr<R::MemoryTable> tabela(const QStringList& campos)
{
    return std::make_shared<R::MemoryTable>(campos);
}

// The row the engine is on in `ds`, kept inside the table (the first row
// before its band prints); -1 for an empty one.
int linhaAtual(const R::ReportData& rd, const QString& ds, size_t total)
{
    if (total == 0)
        return -1;
    // A row number past either end falls back to the first row: with 5 rows, both -1 and 5 give 0.
    // Callers can therefore index the vector with any result that is not negative.
    const int r = rd.currentRow(ds);
    return r >= 0 && size_t(r) < total ? r : 0;
}

// Reads one client with its address already put together for printing. For an unknown id the
// result keeps existe false, which the callers test before they use the fields.
DadosCliente leCliente(zk::data::Connection& c, int id)
{
    DadosCliente d;
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, E_MAIL, CNAE, ENDERECO, BAIRRO, CIDADE, CEP, ESTADO, TELEFONE, CONTATO, "
                       "CNPJ_CPF, VENCIMENTO FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), id } });
    if (r.empty())
        return d;
    // The columns are read by position, so a change in the SELECT list has to be followed in every
    // index below.
    const QSqlRecord& l = r.front();
    d.existe = true;
    d.id = id;
    d.razaoSocial = texto(l.value(0));
    d.email = texto(l.value(1));
    d.cnae = texto(l.value(2));
    d.endereco = Geral::JuntaNaoVazios({ texto(l.value(3)), texto(l.value(4)) }, QStringLiteral(" - "));
    // Read ahead of its turn because the city lookup takes the state together with the city's
    // code.
    const QString estado = texto(l.value(7));
    d.cepCidadeEstado
        = cepCidadeEstado(Geral::RetornaNomeCidade(c, l.value(5).toInt(), estado).trimmed(), texto(l.value(6)), estado);
    d.telefone = texto(l.value(8));
    d.contato = texto(l.value(9));
    d.cnpj = texto(l.value(10));
    // A null column reads as 0 here, which the function vencimento treats as a client without a
    // due date.
    d.vencimento = l.value(11).toInt();
    return d;
}

QImage imagem(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    return QImage::fromData(bytes); // null when unreadable
}

// The marker of a holding row of the holding summary.
QImage marcaHolding()
{
    QImage i(14, 14, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so it is cleared before the dot is drawn; the
    // transparent ground leaves just the dot visible on the row.
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setBrush(Qt::black);
    p.drawEllipse(3, 3, 8, 8);
    return i;
}

// Sorts by several texts, the first key that differs deciding. `chaves` must return equally long
// lists for all elements, because the second list is read at the indexes of the first. Elements
// with equal keys keep the order they came in.
template <typename T> void ordenaTexto(std::vector<T>& v, const std::function<QStringList(const T&)>& chaves)
{
    std::stable_sort(v.begin(), v.end(), [&](const T& a, const T& b) {
        const QStringList x = chaves(a), y = chaves(b);
        for (int i = 0; i < x.size(); ++i) {
            const int c = comparaTexto(x.at(i), y.at(i));
            if (c != 0)
                return c < 0;
        }
        return false;
    });
}

// Hides every object whose name is `nome` or one of its copies (`nome_X`).
void mostra(R::Template& t, const QString& nome, bool visivel)
{
    // The underscore in the prefix keeps longer names apart: "mDesconto" also reaches
    // "mDesconto_2" but not "mDescontoHolding", which modelo switches by a call of its own. A name
    // the layout does not have changes nothing.
    for (const QString& n : t.objectNames())
        if (n == nome || n.startsWith(nome + u'_'))
            if (R::ObjectDef* o = t.object(n))
                o->visible = visivel;
}

void mostraBanda(R::Template& t, const QString& nome, bool visivel)
{
    // Needs the exact band name and passes over a layout without that band, so modelo can run one
    // list of switches over both invoice layouts.
    if (R::BandDef* b = t.band(nome))
        b->visible = visivel;
}

// The cost and sale columns by "Tipos de Valor a mostrar"; "Não mostrar"
// hides both unless `naoMostrarMostraTudo` (the layouts chosen for it have
// no value columns at all).
void colunasDeValor(R::Template& t, OpcoesFaturamento::TipoValor tipo, std::initializer_list<const char*> custo,
    std::initializer_list<const char*> venda, bool naoMostrarMostraTudo)
{
    using TV = OpcoesFaturamento::TipoValor;
    const bool todos = tipo == TV::Todos || (tipo == TV::NaoMostrar && naoMostrarMostraTudo);
    // By the first object of each name: the responsible's column repeats the
    // name of the cost column in some layouts.
    const auto poe = [&t](const char* nome, bool visivel) {
        if (R::ObjectDef* o = t.object(QString::fromLatin1(nome)))
            o->visible = visivel;
    };
    for (const char* n : custo)
        poe(n, todos || tipo == TV::Custo);
    for (const char* n : venda)
        poe(n, todos || tipo == TV::Venda);
}

// Removes the sub-report `nome` wherever it is.
void removeSubRelatorio(QVector<R::BandDef>& bandas, const QString& nome);
// Bands hold sub-reports and sub-reports hold bands, so this overload and the one for a list of
// bands call each other until the whole tree below `b` is searched. The list overload is declared
// first for that reason.
void removeSubRelatorio(R::BandDef& b, const QString& nome)
{
    // Erased before going deeper, so the bands inside a removed sub-report are not searched any
    // more.
    b.subReports.erase(std::remove_if(b.subReports.begin(), b.subReports.end(),
                           [&](const R::SubReportDef& s) { return s.name == nome; }),
        b.subReports.end());
    for (R::SubReportDef& s : b.subReports)
        removeSubRelatorio(s.bands, nome);
    if (b.header)
        removeSubRelatorio(*b.header, nome);
    if (b.footer)
        removeSubRelatorio(*b.footer, nome);
    // A group's header is always there, while its footer is optional and has to be tested before
    // it is followed.
    for (R::GroupDef& g : b.groups) {
        removeSubRelatorio(g.header, nome);
        if (g.footer)
            removeSubRelatorio(*g.footer, nome);
    }
}
void removeSubRelatorio(QVector<R::BandDef>& bandas, const QString& nome)
{
    for (R::BandDef& b : bandas)
        removeSubRelatorio(b, nome);
}
void removeSubRelatorio(R::Template& t, const QString& nome)
{
    for (R::PageDef& p : t.pages)
        removeSubRelatorio(p.bands, nome);
}

// The quantity and amounts from which the summary names of frRelatorioGetValue are worked out,
// with exams and services kept apart.
struct Somas {
    int qtdExames = 0;
    Moeda valorExames, valorServicos;
};
// Adds up the whole invoice, not the client being printed. With 3 clinical exams for 90,00, 2
// complementary ones for 50,00 and services for 20,00 it gives qtdExames 5, valorExames 140,00 and
// valorServicos 20,00. Services add no quantity.
Somas somas(const Tabelas& t)
{
    Somas s;
    for (const TotalExame& e : t.mdTotaisClinicos) {
        s.qtdExames += e.TOTAL;
        s.valorExames += e.VLR_TOTAL;
    }
    for (const TotalExame& e : t.mdTotaisCompl) {
        s.qtdExames += e.TOTAL;
        s.valorExames += e.VLR_TOTAL;
    }
    for (const LinhaServicoEventual& l : t.mdServicos_e_Eventuais)
        s.valorServicos += l.Valor_Total;
    return s;
}

TotalAvulso avulso(const Tabelas& t, const QString& codigo)
{
    // A short list searched from the start; a code without an entry yields an empty total, so its
    // place on the report can still be filled.
    for (const auto& [c, v] : t.totaisAvulso)
        if (c == codigo)
            return v;
    return {};
}

// These texts are both the keys of totaisAvulso and the accepted endings of the "TotAvulso" and
// "QtdAvulso" names. The grand total runs over this list, so a code has to be added here to be
// counted.
const QStringList kCodigosAvulso { QStringLiteral("ADM"), QStringLiteral("PER"), QStringLiteral("MUD"),
    QStringLiteral("RET"), QStringLiteral("DEM") };

// The one place that decides whether eSocial counts, so the printed eSocial line and the amount to
// pay cannot disagree.
Moeda eSocialImpresso(const Dados& d)
{
    return d.r.incluirESocial ? d.eSocialTotal : Moeda();
}

} // namespace

// Strips the punctuation first, so a postal code stored with or without it prints the same:
// "12.345-678" and "12345678" both become "12345-678".
QString cepCidadeEstado(const QString& cidade, const QString& cep, const QString& estado)
{
    QString digitos = cep;
    digitos.remove(u'-').remove(u'.').remove(u' ');
    // Five digits or fewer stay as they are, since there is no second part to set off; characters
    // after the eighth are dropped.
    const QString cepFormatado = digitos.size() > 5 ? digitos.left(5) + u'-' + digitos.mid(5, 3) : digitos;
    return Geral::JuntaNaoVazios({ cidade, cepFormatado, estado }, QStringLiteral("-"));
}

// Cuts by position, so it expects the fourteen digits without punctuation: "11222333000181" gives
// "11.222.333/0001-81".
QString formataCnpj(const QString& cnpj)
{
    const QString c = cnpj.trimmed();
    return c.mid(0, 2) + u'.' + c.mid(2, 3) + u'.' + c.mid(5, 3) + u'/' + c.mid(8, 4) + u'-' + c.mid(12, 2);
}

// Counts calendar days from the end of the billed period: a period ending on 31 January with 10
// days falls due on 10 February. Without a client, a positive number of days or a valid end the
// text is empty.
QString vencimento(const DadosCliente& c, const QDate& fim)
{
    if (!c.existe || c.vencimento <= 0 || !fim.isValid())
        return {};
    return QStringLiteral("Vencimento: ") + fim.addDays(c.vencimento).toString(QStringLiteral("dd/MM/yyyy"));
}

// Collects in one object all that the reports print, copying the tables and options. From here on
// the code that builds the reports needs no connection, and the engine can ask for a value any
// number of times without a query.
Dados reune(
    zk::data::Connection& c, const Tabelas& t, const OpcoesFaturamento& o, const OpcoesRelatorio& r, const Sessao& s)
{
    Dados d;
    d.t = t;
    d.o = o;
    d.r = r;
    d.s = s;
    const auto clinica = Sql::rows(c,
        QStringLiteral("SELECT ENDERECO, BAIRRO, CIDADE, CEP, ESTADO, TELEFONE FROM CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), s.idEmpresa } });
    // Without a row for the clinic the address texts stay empty and the report is still built.
    if (!clinica.empty()) {
        const QSqlRecord& l = clinica.front();
        d.enderecoClinica = Geral::JuntaNaoVazios({ texto(l.value(0)), texto(l.value(1)) }, QStringLiteral(" - "));
        const QString estado = texto(l.value(4));
        d.cepCidadeEstadoClinica = cepCidadeEstado(
            Geral::RetornaNomeCidade(c, l.value(2).toInt(), estado).trimmed(), texto(l.value(3)), estado);
        d.telefoneClinica = texto(l.value(5));
    }
    // The logo is loaded only when the company's parameters allow it. With logoClinica empty,
    // frRelatorioBeforePrint leaves the picture of the layout alone.
    if (const ParametrosUsuario p = ParametrosUsuario::daEmpresa(c, s.idEmpresa, 0);
        p.MOSTRAR_LOGOTIPO_OUTROS_REL() == 1)
        d.logoClinica = p.LOGOTIPO_EMPRESA();
    if (const ParametrosGerais g = ParametrosGerais::le(c); g.existe()) {
        d.obsBoleto = g.INSTRUCOES();
        d.bancoOculto = g.LOGO_BANCO_NAO_MOSTRAR() >= 1;
        d.mostrarFatExterno = g.MOSTRAR_FATURAMENTO_EXTERNO();
        d.mostrarOptante = g.MOSTRAR_OPTANTE_SIMPLES();
        d.soRazaoCnpj = g.FATURA_MOSTRAR_SO_RAZAO_CNPJ();
        d.porConvenios = g.FATURAMENTO_POR_CONVENIOS();
    }
    d.varianteFaturarExceto = Variantes::instalacao().ativa(V::FaturarExceto);
    // Read after the general parameters because bancoOculto comes from them. When two accounts of
    // the company share the description, the ORDER BY makes the one with the lowest id win.
    if (!d.bancoOculto && !r.banco.isEmpty()) {
        const auto b = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1 DESCRICAO_BANCO, AGENCIA, CONTA_CORRENTE, PIX, LOGOTIPO FROM BANCOS "
                           "WHERE ID_EMPRESA = :E AND DESCRICAO_BANCO = :B ORDER BY ID_BANCO"),
            { { QStringLiteral("E"), s.idEmpresa }, { QStringLiteral("B"), r.banco } });
        // An empty record stands in for a bank that was not found: its values read as null and the
        // lines below need no case of their own.
        const QSqlRecord l = b.empty() ? QSqlRecord() : b.front();
        d.bancoNome = QStringLiteral("Banco: ") + texto(l.value(0));
        d.bancoAgencia = QStringLiteral("Agência: ") + texto(l.value(1));
        d.bancoCC = QStringLiteral("C/C: ") + texto(l.value(2));
        d.bancoPix = QStringLiteral("Pix: ") + texto(l.value(3));
        d.logoBanco = l.value(4).toByteArray();
    }
    // Empty descriptions must stay out: the title test asks whether the exam's text contains a
    // service's name, and every text contains the empty one, so a single blank would title all
    // exams "Serviços".
    for (const QSqlRecord& l : Sql::rows(c, QStringLiteral("SELECT DISTINCT DESCRICAO FROM SERVICOS")))
        if (!texto(l.value(0)).isEmpty())
            d.servicos << texto(l.value(0));
    d.principal = leCliente(c, s.idClientePrincipal);
    // Reads each client of the invoice once, however many lines it has. The contains test comes
    // first because evaluating the insert would already run the query.
    for (const LinhaFatura& l : t.mdTemp)
        if (!d.clientes.contains(l.ID_CLIENTE))
            d.clientes.insert(l.ID_CLIENTE, leCliente(c, l.ID_CLIENTE));
    // The end of the period is exclusive in the query, so periodoDe has to supply a limit that
    // lies after the last moment wanted.
    if (o.numeracaoAso) {
        const Periodo p = periodoDe(o.dataInicial, o.dataFinal);
        for (const QSqlRecord& l : Sql::rows(c,
                 QStringLiteral("SELECT DATA, NUMERO_INICIAL, NUMERO_FINAL FROM ASO_NUMERO_CONTROLE "
                                "WHERE DATA >= :I AND DATA < :F ORDER BY DATA, ID_ASOCONTROLE"),
                 { { QStringLiteral("I"), p.inicio }, { QStringLiteral("F"), p.fim } }))
            d.numeracao.push_back({ l.value(0).toDateTime(), l.value(1).toInt(), l.value(2).toInt() });
    }
    if (r.incluirESocial) {
        ES::CondicoesLista cond;
        cond.idEmpresa = s.idEmpresa;
        cond.inicio = o.dataInicial;
        cond.fim = o.dataFinal;
        cond.escolhas = ES::leEscolhas(c);
        cond.incluirRejeitados = r.mostrarRejeitados;
        // A list and not a set, so the clients keep the order of their first invoice line and
        // their events are appended in that order.
        QList<int> ids;
        for (const LinhaFatura& l : t.mdTemp)
            if (!ids.contains(l.ID_CLIENTE))
                ids << l.ID_CLIENTE;
        // Replaces the list instead of filtering it: the selected client gets its events even when
        // the period has no invoice line for it.
        if (r.somenteESocial)
            ids = { s.idClienteSel };
        // Each client's own total; the consolidated pages print their sum.
        for (int id : ids) {
            // An id of 0 means that no client is selected or that a line has none, so there is
            // nothing to load.
            if (id <= 0)
                continue;
            const ES::Listas listas = ES::carregaListas(c, id, cond);
            const Moeda total = ES::totais(listas, r.filtroEventos).Vlr_TotalESocial;
            d.eSocialPorCliente.insert(id, total);
            // Sums over the clients: one with 120,00 and one with 80,00 leave 200,00 here, the
            // figure that enters the amount to pay.
            d.eSocialTotal += total;
            // The returned list lives until the loop ends, so its lines can be moved out instead
            // of copied. Each line is stored with the id of its client, by which
            // frRelatorioBeforeBand finds out who has events.
            for (ES::LinhaHistorico& h : ES::AlimentaFaturaeSocial(listas, id, r.filtroEventos, t.EnviaAoeSocial))
                d.eventos.push_back({ id, std::move(h) });
        }
    }
    return d;
}

// Answers the names a layout asks for, using the engine's current row where the value depends on
// it. An empty text means that the name is known and prints nothing; nullopt means that it is not
// one of these names.
std::optional<QVariant> frRelatorioGetValue(const Dados& d, const QString& nome, const R::ReportData& rd)
{
    const Tabelas& t = d.t;
    // The invoice line being printed and its client are worked out once for all names. With no
    // lines `linha` is null and the client is an empty one, so every use of `linha` below tests
    // it.
    const int iLinha = linhaAtual(rd, QStringLiteral("frdsFicha"), t.mdTemp.size());
    const LinhaFatura* linha = iLinha >= 0 ? &t.mdTemp[size_t(iLinha)] : nullptr;
    const DadosCliente clienteLinha = linha ? d.clientes.value(linha->ID_CLIENTE) : DadosCliente();
    // The declared return type lets the branches return texts, numbers or nullopt without
    // converting each of them.
    const auto porNome = [&](const QString& n) -> std::optional<QVariant> {
        if (n == u"PERIODO") {
            QString p = QStringLiteral("PERÍODO DE ") + Geral::DataExtenso(d.o.dataInicial).toUpper()
                + QStringLiteral(" A ") + Geral::DataExtenso(d.o.dataFinal).toUpper();
            // The attendant's line appears only when one was chosen; for all attendants the period
            // stands alone.
            if (d.r.textoAtendente != kTodos)
                p += QStringLiteral("\nAtendente: ") + d.r.textoAtendente;
            return p;
        }
        if (n == u"FAT_POR_PERIODO") {
            switch (d.o.turno) {
            case Turno::Manha:
                return QStringLiteral("FATURAMENTO TURNO MATUTINO (6:00 ÀS 12:00)");
            case Turno::Tarde:
                return QStringLiteral("FATURAMENTO TURNO VESPERTINO (12:01 ÀS 18:00)");
            case Turno::Integral:
                break;
            }
            return QString();
        }
        if (n == u"FiltroeSocial")
            return textoFiltroESocial(d.o.filtroESocial);
        // A line counts as a service when its description contains the name of one anywhere,
        // matching case: with a service "VISITA", the exam "VISITA TECNICA" is titled "Serviços".
        if (n == u"Titulo_Exame_Servicos") {
            const QString exame = linha ? linha->DESC_EXAME.trimmed() : QString();
            for (const QString& s : d.servicos)
                if (exame.contains(s))
                    return QStringLiteral("Serviços");
            return QStringLiteral("Exames");
        }
        if (n == u"QtdVidas")
            return t._QtdVidas;
        if (n == u"VlrTotalVidas")
            return dinheiro(t._VlrTotalVidas);
        if (n == u"VlrTotalESocial")
            return dinheiro(eSocialImpresso(d));
        if (n == u"V_TOT_EXAMES")
            return t.V_TOT_EXAMES;
        if (n == u"V_VLRTOT_EXAMES")
            return dinheiro(t.V_VLRTOT_EXAMES);
        if (n == u"SumarioQtdExames")
            return somas(t).qtdExames;
        if (n == u"SumarioValorTotal") {
            const Somas s = somas(t);
            return dinheiro(s.valorExames + s.valorServicos);
        }
        // With exams 140,00, services 20,00, lives 30,00, eSocial 10,00 and a discount of 5,00
        // this prints 195,00. The eSocial part goes through eSocialImpresso and is zero when it
        // was not asked for.
        if (n == u"SumarioTotalPagar") {
            const Somas s = somas(t);
            return dinheiro(s.valorExames + s.valorServicos + t._VlrTotalVidas + eSocialImpresso(d) - d.r.desconto);
        }
        // The figures of the example above give 155,00 here, since this total takes neither lives
        // nor eSocial.
        if (n == u"SumarioTotalPagarHolding") {
            const Somas s = somas(t);
            return dinheiro(s.valorExames + s.valorServicos - d.r.desconto);
        }
        if (n == u"TituloRelResumoAvulso")
            return QStringLiteral("RESUMO DO FATURAMENTO (") + d.s.clienteAvulso.toUpper() + QStringLiteral(") - ASO");
        if (n == u"DescontoGeralValor")
            return dinheiro(d.r.desconto);
        if (n == u"DescontoGeralTitulo")
            return d.r.descricaoDesconto;
        if (n == u"RazaoSocialPlanilha") {
            const int i = linhaAtual(rd, QStringLiteral("frdsFaturaGeral"), t.mdFaturaGeral.size());
            if (i < 0)
                return QStringLiteral("Cliente: ");
            const LinhaFaturaGeral& g = t.mdFaturaGeral[size_t(i)];
            // The client's code stays readable when the name is to be hidden; forty slashes take
            // the place of the name.
            return QStringLiteral("Cliente: ") + QString::number(g.IdCliente) + u' '
                + (d.r.ocultarRazaoPlanilha ? QString(40, u'/') : g.RazaoSocial);
        }
        if (n == u"Total") {
            // The type of the line the footer closes (the spreadsheet in print).
            const bool especifico = rd.dataSet(QStringLiteral("frdsFaturamentoEspecifico")) != nullptr;
            // ligaDados binds only one of the two spreadsheets, so the table that is present tells
            // which one is printing. The row number fits the vector because prepara sorted this
            // copy before binding it.
            const auto& v = especifico ? t.mdFaturamentoEspecifico : t.mdFaturaGeral;
            const int i = linhaAtual(rd,
                especifico ? QStringLiteral("frdsFaturamentoEspecifico") : QStringLiteral("frdsFaturaGeral"), v.size());
            return i < 0 ? QString() : QStringLiteral("Total de ") + v[size_t(i)].Tipo.toLower();
        }
        if (n == u"TituloSumario")
            return QStringLiteral("SUMÁRIO DO FATURAMENTO");
        if (n == u"TituloResumo")
            return d.r.laboratorial ? QStringLiteral("RESUMO DO FATURAMENTO P/ LABORATORIO")
                                    : QStringLiteral("RESUMO DO FATURAMENTO");
        if (n == u"Titulo")
            return d.r.laboratorial ? QStringLiteral("FATURAMENTO P/ LABORATORIO")
                                    : QStringLiteral("RELATÓRIO DE EXAMES POR CLÍNICA/RESPONSÁVEL");
        // Both prefixes have nine characters, so mid(9) leaves the ending for either:
        // "TotAvulsoAdm" asks for the value of "ADM" and "QtdAvulsoAdm" for its quantity.
        if (n.startsWith(u"TotAvulso") || n.startsWith(u"QtdAvulso")) {
            const bool valor = n.startsWith(u"Tot");
            const QString k = n.mid(9).toUpper();
            // Answered before the check against the list, because the total is not one of the
            // codes kept there.
            if (k == u"TOTAL") {
                Moeda v;
                int q = 0;
                for (const QString& c : kCodigosAvulso) {
                    v += avulso(t, c).valor;
                    q += avulso(t, c).quantidade;
                }
                return valor ? QVariant(dinheiro(v)) : QVariant(q);
            }
            if (!kCodigosAvulso.contains(k))
                return std::nullopt;
            const TotalAvulso a = avulso(t, k);
            return valor ? QVariant(dinheiro(a.valor)) : QVariant(a.quantidade);
        }
        if (n == u"TituloAvulso")
            return QStringLiteral("RESUMO DO ") + d.s.clienteAvulso;
        // Shares its condition with ValorAvulso below, so the column's title and its values
        // disappear together.
        if (n == u"TitValor")
            return d.r.mostrarValorDiario ? QStringLiteral("Valor") : QString();
        if (n == u"ValorAvulso") {
            const int i = linhaAtual(rd, QStringLiteral("frdsDiario"), t.mdTempDiario.size());
            return d.r.mostrarValorDiario && i >= 0 ? dinheiro(t.mdTempDiario[size_t(i)].Valor) : QString();
        }
        if (n == u"ClienteSemContrato")
            return QStringLiteral("(*)") + d.s.clienteAvulso;
        if (n == u"FiltroInformativoConvenios") {
            if (d.porConvenios < 1)
                return QString();
            return d.r.textoConvenio == kTodos ? QStringLiteral("Convênio: TODOS")
                                               : QStringLiteral("Convênio: ") + d.r.textoConvenio;
        }
        if (n == u"FiltroInformativoFatura") {
            if (d.porConvenios < 1 && !d.varianteFaturarExceto)
                return QString();
            switch (d.o.tipoFatura) {
            case TipoFatura::Faturar:
                return QStringLiteral("Faturados(S/N): FATURAR");
            case TipoFatura::NaoFaturar:
                return QStringLiteral("Faturados(S/N): NÃO FATURAR");
            case TipoFatura::Todos:
                break;
            }
            return QStringLiteral("Faturados(S/N): TODOS");
        }
        if (n == u"Vencimento")
            return vencimento(clienteLinha, d.o.dataFinal);
        if (n == u"Holding_Descricao")
            return d.o.descricaoHolding;
        // This name and the Holding_ ones below describe the main client, read by
        // idClientePrincipal, and not the client of the line being printed.
        if (n == u"Holding_Matriz")
            return d.principal.razaoSocial;
        if (n == u"EmailHolding")
            return d.principal.email.toLower();
        if (n == u"CNAE_HOLDING" || n == u"CNAE")
            return d.principal.cnae;
        if (n == u"Holding_Endereco")
            return d.principal.existe ? d.principal.endereco : QString();
        // Without a main client the code prints as nothing instead of 0; both branches are wrapped
        // because one is a number and the other a text.
        if (n == u"Holding_Codigo")
            return d.principal.existe ? QVariant(d.principal.id) : QVariant(QString());
        if (n == u"Holding_CepCidadeEstado")
            return d.principal.existe ? d.principal.cepCidadeEstado : QString();
        if (n == u"Holding_Telefone")
            return d.principal.telefone;
        if (n == u"Holding_AosCuidadosTit")
            return d.principal.contato.isEmpty() ? QString() : QStringLiteral("A/C:");
        if (n == u"Holding_AosCuidados")
            return d.principal.contato;
        if (n == u"Holding_CNPJ")
            return formataCnpj(d.principal.cnpj);
        if (n == u"AosCuidadosTit")
            return clienteLinha.contato.isEmpty() ? QString() : QStringLiteral("A/C:");
        if (n == u"AosCuidados")
            return clienteLinha.contato;
        if (n == u"CNPJ_CLIENTE") {
            const QString cnpj = linha ? linha->CNPJ : QString();
            // The number made up of nines is a placeholder for a client without a CNPJ, so it is
            // not printed.
            return cnpj == u"99.999.999/9999-99" ? QString() : cnpj;
        }
        if (n == u"TotalImpresso") {
            const int i = linhaAtual(rd, QStringLiteral("frdsNumeracao"), d.numeracao.size());
            // Both ends of the range were used, hence the 1 added: 101 to 150 makes 50 forms. An
            // empty table gives 0.
            return i < 0 ? 0 : d.numeracao[size_t(i)].final_ - d.numeracao[size_t(i)].inicial + 1;
        }
        if (n == u"TotalGeral") {
            // The sum of the column, from the rows themselves: the same in
            // every build of the report.
            int total = 0;
            for (const NumeracaoAso& a : d.numeracao)
                total += a.final_ - a.inicial + 1;
            return total;
        }
        if (n == u"Obs_Boleto")
            return d.obsBoleto;
        if (n == u"Banco_Nome")
            return d.bancoNome;
        if (n == u"Banco_Agencia")
            return d.bancoAgencia;
        if (n == u"Banco_CC")
            return d.bancoCC;
        if (n == u"Banco_Pix")
            return d.bancoPix;
        if (n == u"Nome_Empresa")
            return d.s.razaoSocialEmpresa;
        if (n == u"Endereco")
            return d.enderecoClinica;
        if (n == u"CEP_Cidade_Estado")
            return d.cepCidadeEstadoClinica;
        // The label goes together with the number, so a clinic without a telephone does not print
        // a lone "TELEFONE:".
        if (n == u"Telefone")
            return d.telefoneClinica.trimmed().isEmpty() ? QString() : QStringLiteral("TELEFONE: ") + d.telefoneClinica;
        if (n == u"Cliente_CEP_Cidade_Estado")
            return clienteLinha.cepCidadeEstado;
        if (n == u"TextoVendedor")
            return QStringLiteral("Vendedor / Representante: ") + d.r.textoRepresentante;
        if (n == u"ResponsavelFinanceiro")
            return d.r.responsavelFinanceiro;
        return std::nullopt;
    };
    return porNome(nome);
}

// Adjusts single objects just before they print. The branches test the object's name and leave
// through return, so an object takes at most one of them; objects not named here keep what the
// layout and modelo gave them.
void frRelatorioBeforePrint(const Dados& d, R::ObjectEvent& e)
{
    const QString& n = e.object.name;
    if (n == u"ShapeSetor" || n == u"mCodigoNomeSetor") {
        const int i = linhaAtual(e.data, QStringLiteral("frdsFicha"), d.t.mdTemp.size());
        // A line without a sector has id 0 and prints neither the sector's box nor its name.
        e.object.visible = i >= 0 && d.t.mdTemp[size_t(i)].ID_SETOR != 0;
        return;
    }
    if (n.startsWith(u"mNomeTitRel") || n.startsWith(u"mNomeDadosRel")) {
        // When the event and receipt columns are hidden by the next branch, the name takes over
        // their space and grows by 320, from 133.8 to 453.8. Both branches must follow the same
        // flag or the texts would overlap.
        e.object.rect.setWidth(d.t.EnviaAoeSocial ? 133.8 : 453.8);
        return;
    }
    if (n.startsWith(u"mEventoTitRel") || n.startsWith(u"mReciboTitRel") || n.startsWith(u"mEventoDadosRel")
        || n.startsWith(u"mReciboDadosRel")) {
        e.object.visible = d.t.EnviaAoeSocial;
        return;
    }
    if (n.startsWith(u"mDataReciboTitRel")) {
        if (d.t.EnviaAoeSocial) {
            e.object.text = QStringLiteral("Data Recibo");
            return;
        }
        // Uses the engine's row as it is, without the fallback to the first one: before a row is
        // current the type stays empty and the caption of the layout is kept, as it is for an
        // event type not listed below.
        const int i = e.data.currentRow(QStringLiteral("frdsEventos"));
        const R::DataSource* ev = e.data.dataSet(QStringLiteral("frdsEventos"));
        const QString tipo
            = ev && i >= 0 && i < ev->rowCount() ? ev->value(i, QStringLiteral("TipoEvento")).toString() : QString();
        if (tipo == u"S-2220")
            e.object.text = QStringLiteral("Data ASO");
        else if (tipo == u"S-2240")
            e.object.text = QStringLiteral("Dt.Ini.Ob.");
        else if (tipo == u"S-2210")
            e.object.text = QStringLiteral("Dt.Acidente");
        return;
    }
    // Only the rows that stand for a holding carry the dot; the rows with another mark hide the
    // object. The picture is set just when it will be seen.
    if (n == u"Picture1") {
        const int i = linhaAtual(e.data, QStringLiteral("frdsResumoHolding"), d.t.mdResumoHolding.size());
        e.object.visible = i >= 0 && d.t.mdResumoHolding[size_t(i)].Holding == u"S";
        if (e.object.visible)
            e.object.picture = marcaHolding();
        return;
    }
    if (n == u"lb1" || n.startsWith(u"lb1_")) {
        if (!d.bancoOculto)
            e.object.picture = imagem(d.logoBanco);
        return;
    }
    if (n == u"Logotipo1" || n == u"Logotipo2" || n == u"logotipo3") {
        // The layout's own picture stays when the clinic has no logo to put in its place.
        if (!d.logoClinica.isEmpty())
            e.object.picture = imagem(d.logoClinica);
        return;
    }
}

// Decides per client whether the eSocial part prints. It depends on the link set by modelo, which
// applies to the whole run and is only ever taken away here.
void frRelatorioBeforeBand(const Dados& d, const QString& layout, R::BandEvent& e)
{
    if (!ehFatura(layout))
        return;
    // Looks for events of the client on the current invoice line. It is a function so that the
    // search through the events runs only for the two bands that need it, not for each band
    // printed.
    const auto temEventos = [&] {
        const int i = linhaAtual(e.data, QStringLiteral("frdsFicha"), d.t.mdTemp.size());
        const int cliente = i >= 0 ? d.t.mdTemp[size_t(i)].ID_CLIENTE : 0;
        return std::any_of(
            d.eventos.begin(), d.eventos.end(), [&](const LinhaEvento& l) { return l.idCliente == cliente; });
    };
    // A client's eSocial page only when it has event lines. The page band
    // opens a new page before its own event runs, so a client without
    // events drops the link to it at the client's footer: hiding the band
    // alone left an empty page with only the page header.
    if (e.band.name == u"GroupFooterCliente" && e.child == u"chFatESocial" && !temEventos())
        e.child.clear();
    if (e.band.name == u"chFatESocial")
        e.visible = temEventos();
}

// Loads the layout and sets it up for this run before any data is bound. Each family of layouts
// has its own branch and returns early; what comes after the ehFatura test concerns the two
// invoice layouts only.
R::Template modelo(const Dados& d, const QString& layout)
{
    // Registers the layouts once, on the first call, and before the load below, which could not
    // find them otherwise. The comma gives the static a value, as the function itself returns
    // none.
    static const bool carregados = (carregaModelosFaturamento(), true);
    (void)carregados;
    R::Template t = R::Template::load(layout);
    const OpcoesRelatorio& r = d.r;
    if (layout.startsWith(u"frRelDiario")) {
        // The band with the total is chained only when values are shown; an empty child name
        // breaks the link.
        if (R::BandDef* s = t.band(QStringLiteral("SumarioAvulso")))
            s->child = r.mostrarValorDiario ? QStringLiteral("Filha1") : QString();
        return t;
    }
    if (layout == u"frResumoLab") {
        // The last argument is false because this layout keeps its value columns in every case, so
        // "Não mostrar" really has to hide both groups.
        colunasDeValor(
            t, d.o.tipoValorMostrar, { "mCab4", "Memo13", "Memo23" }, { "mCab5", "Memo14", "Memo24" }, false);
        return t;
    }
    if (layout.startsWith(u"frRelResponsaveis")) {
        // Header and footer of a group are switched as a pair, at most one pair being visible.
        // ligaDados sorts by the same option first, so the rows of a group come together.
        const auto agrupar = d.o.agruparClinica;
        mostraBanda(t, QStringLiteral("ghAgrupadoSetor"), agrupar == OpcoesFaturamento::AgruparClinica::Setor);
        mostraBanda(t, QStringLiteral("gfAgrupadoSetor"), agrupar == OpcoesFaturamento::AgruparClinica::Setor);
        mostraBanda(t, QStringLiteral("ghAgrupadoFuncao"), agrupar == OpcoesFaturamento::AgruparClinica::Funcao);
        mostraBanda(t, QStringLiteral("gfAgrupadoFuncao"), agrupar == OpcoesFaturamento::AgruparClinica::Funcao);
        // The layouts without values have no value columns to switch.
        if (!layout.startsWith(u"frRelResponsaveis1"))
            colunasDeValor(t, d.o.tipoValorMostrar,
                { "mCab4", "memo6", "mTotalDataCusto", "mTotalEmpresaCusto", "mTotalFuncaoCusto", "mTotalSetorCusto",
                    "mTotalGeralCusto" },
                { "mCab5", "memo24", "mTotalDataValor", "mTotalEmpresaValor", "mTotalFuncaoValor", "mTotalSetorValor",
                    "mTotalGeralValor" },
                true);
        return t;
    }
    if (!ehFatura(layout))
        return t;
    const bool analitico = layout == u"frRelatorioAnalitico";
    const bool porHolding = d.o.escopo == Escopo::Holding;
    // The layout switches of the run.
    mostraBanda(t, QStringLiteral("ghFatVida"), false);
    mostraBanda(t, QStringLiteral("gfFatVida"), false);
    // Links the eSocial band for all clients at once; frRelatorioBeforeBand later drops the link
    // for those without events.
    if (R::BandDef* f = t.band(QStringLiteral("GroupFooterCliente")))
        f->child = r.incluirESocial ? QStringLiteral("chFatESocial") : QString();
    // The per-life totals only for a client billed per life.
    for (const char* n : { "mTitFatVidas", "mTotQtdVidas", "mTotVlrVidas" })
        mostra(t, QString::fromLatin1(n), d.o.fatPorQtdVida);
    mostra(t, QStringLiteral("mTitFatESocial"), r.incluirESocial);
    mostra(t, QStringLiteral("mTotalVlrESocial"), r.incluirESocial);
    for (const char* n : { "mTituloFatExterno", "mFatExterno", "mTituloFatExterno1", "mFatExterno1" })
        mostra(t, QString::fromLatin1(n), d.mostrarFatExterno >= 1);
    for (const char* n : { "mTituloOptante", "mOptante" })
        mostra(t, QString::fromLatin1(n), d.mostrarOptante >= 1);
    // The client blocks: full or short; none in a run for "Todos".
    const bool completo = d.soRazaoCnpj < 1;
    const bool semCliente = d.o.escopo == Escopo::Cliente && r.textoCliente == kTodos;
    if (R::BandDef* b = t.band(QStringLiteral("TitCliAnalitico")))
        b->child = semCliente ? QString() : (completo ? QStringLiteral("Subreport1") : QStringLiteral("Subreport2"));
    // Takes out the block that is not wanted: the full form keeps SubReport3, the short one
    // SubReport4. The next step removes both, and removing one that is already gone does nothing.
    removeSubRelatorio(t, completo ? QStringLiteral("SubReport4") : QStringLiteral("SubReport3"));
    if (semCliente) {
        removeSubRelatorio(t, QStringLiteral("SubReport3"));
        removeSubRelatorio(t, QStringLiteral("SubReport4"));
    }
    // The two summaries chain different bands for the person in charge of finance, so the band's
    // name picks the child. Without such a person neither is linked.
    for (const char* n : { "ReportSummary1", "Sum_rioDo_Relat_rio2" })
        if (R::BandDef* s = t.band(QString::fromLatin1(n)))
            s->child = r.responsavelFinanceiro.isEmpty()
                ? QString()
                : (QString::fromLatin1(n) == u"ReportSummary1" ? QStringLiteral("FilhaFinanceiro")
                                                               : QStringLiteral("FilhaFinanceiro2"));
    // Removing the sub-reports takes the whole bank block away, which is why reune does not read
    // the bank in this case.
    if (d.bancoOculto) {
        removeSubRelatorio(t, QStringLiteral("SubRptFaturamento1"));
        removeSubRelatorio(t, QStringLiteral("SubRptFaturamento2"));
    }
    const bool vendedor = !r.textoRepresentante.isEmpty() && r.textoRepresentante != kTodos;
    mostra(t, QStringLiteral("mVendedor"), vendedor);
    mostra(t, QStringLiteral("mVendedor2"), vendedor);
    mostra(t, QStringLiteral("mRepresentante"), vendedor);
    mostra(t, QStringLiteral("mRepresentanteHolding"), vendedor);
    mostra(t, QStringLiteral("mPagina1"), !r.ocultarPaginas);
    mostra(t, QStringLiteral("mPagina2"), !r.ocultarPaginas);
    // The invoice's switches.
    const bool desconto = r.desconto.centavos() >= 100;
    mostra(t, QStringLiteral("mDesconto"), desconto);
    mostra(t, QStringLiteral("mDescontoHolding"), desconto);
    for (const char* n : { "hHoldingDados", "hHoldingDadosAnalitico", "phHoldingSumario", "phHoldingSumarioAnalitico",
             "TitCliSintetico", "rtTitulo" })
        mostraBanda(t, QString::fromLatin1(n), porHolding);
    // The holding title (shown only by holding) with its spacer band under it.
    if (R::BandDef* b = t.band(QStringLiteral("rtTitulo")))
        b->child = porHolding ? QStringLiteral("Filha12") : QString();
    // The counterpart of the holding bands above: either those or the client titles are visible,
    // never both.
    mostraBanda(t, QStringLiteral("TitCliAnalitico"), !porHolding);
    mostraBanda(t, QStringLiteral("TitEmpAnalitico"), !porHolding);
    for (const char* n : { "mFiltroInformativoConvenios", "mFiltroInformativoFaturas", "mFiltroInformativoConvenios2",
             "mFiltroInformativoFaturas2" })
        mostra(t, QString::fromLatin1(n), d.porConvenios >= 1);
    if (analitico) {
        const bool setor = d.o.agrupamento == Agrupamento::Setor;
        mostraBanda(t, QStringLiteral("ghPorSetor"), setor);
        mostraBanda(t, QStringLiteral("gfPorSetor"), setor);
    }
    // The page switches: the invoice, the ASO numbering, the summary, the
    // summary by holding, the eSocial events alone.
    bool p[5] = { true, true, true, true, false };
    // Exactly one of the two summaries is dropped here, index 2 being for clients and 3 for
    // holdings. The steps below only switch pages off, until the eSocial case sets the list anew.
    p[porHolding ? 2 : 3] = false;
    if (r.ocultarSumario)
        p[2] = p[3] = false;
    // Leaves the summary alone: a client run with only this option ends as false, false, true,
    // false, false.
    if (r.somenteSumario)
        p[0] = p[1] = false;
    if (!d.o.numeracaoAso)
        p[1] = false;
    // Comes last because it overrides everything decided above and shows the fifth page, which no
    // other case turns on.
    if (r.incluirESocial && r.somenteESocial) {
        p[0] = p[1] = p[2] = p[3] = false;
        p[4] = true;
    }
    // Also limited by the number of pages in the template, so a layout with fewer than five is not
    // indexed past its end.
    for (int i = 0; i < 5 && i < t.pages.size(); ++i)
        t.pages[i].visible = p[i];
    return t;
}

// Binds the tables a layout reads, under the names its bands and the callbacks use. The values of
// a row are matched to the fields by position, so a new field needs its value at the same place in
// appendRow.
void ligaDados(const Dados& d, const QString& layout, R::ReportData& rd)
{
    const Tabelas& t = d.t;
    if (ehFatura(layout) || layout == u"frRelInformativoGuias") {
        auto ficha = tabela({ QStringLiteral("ID_CLIENTE"), QStringLiteral("NOME_CLIENTE"), QStringLiteral("ENDERECO"),
            QStringLiteral("BAIRRO"), QStringLiteral("CEP"), QStringLiteral("CNAE"), QStringLiteral("CNPJ"),
            QStringLiteral("TELEFONE"), QStringLiteral("EMAIL"), QStringLiteral("OPTANTE_SIMPLES"),
            QStringLiteral("FATURAMENTO_EXTERNO"), QStringLiteral("TIPO_PROC"), QStringLiteral("DESC_EXAME"),
            QStringLiteral("ID_EXAME"), QStringLiteral("NOME_EMP"), QStringLiteral("DESC_FUNCAO"),
            QStringLiteral("DATA_REALIZACAO"), QStringLiteral("VALOR"), QStringLiteral("ID_SETOR"),
            QStringLiteral("DESC_SETOR"), QStringLiteral("NOME_HOLDING"), QStringLiteral("Convenio"),
            QStringLiteral("NumeroGuia") });
        // The guides report: the clinical lines only, by guide.
        std::vector<LinhaFatura> guias;
        if (!ehFatura(layout)) {
            for (const LinhaFatura& l : t.mdTemp)
                if (grupoDoTipo(l.TIPO_PROC) == GrupoTipo::Clinico)
                    guias.push_back(l);
            // Sorts the filtered copy, leaving mdTemp in the order the invoice needs.
            ordena(guias, OrdemTemp::Index4);
        }
        for (const LinhaFatura& l : ehFatura(layout) ? t.mdTemp : guias)
            ficha->appendRow({ l.ID_CLIENTE, l.NOME_CLIENTE, l.ENDERECO, l.BAIRRO, l.CEP, l.CNAE, l.CNPJ, l.TELEFONE,
                l.EMAIL, l.OPTANTE_SIMPLES, l.FATURAMENTO_EXTERNO, l.TIPO_PROC, l.DESC_EXAME, l.ID_EXAME, l.NOME_EMP,
                l.DESC_FUNCAO, data(l.DATA_REALIZACAO), real(l.VALOR), l.ID_SETOR, l.DESC_SETOR, l.NOME_HOLDING,
                l.Convenio, l.NumeroGuia });
        rd.addDataSet(QStringLiteral("frdsFicha"), ficha);
        // The guides report takes this one table; the rest of the block belongs to the invoice
        // layouts.
        if (!ehFatura(layout))
            return;
        auto numeracao
            = tabela({ QStringLiteral("DATA"), QStringLiteral("NUMERO_INICIAL"), QStringLiteral("NUMERO_FINAL") });
        for (const NumeracaoAso& a : d.numeracao)
            numeracao->appendRow({ a.data.date(), a.inicial, a.final_ });
        rd.addDataSet(QStringLiteral("frdsNumeracao"), numeracao);
        // Both totals have the same shape except for the name of the unit price, VLR_UNITARIO in
        // one and VLR_UNIT in the other. The tuple carries that name so that one loop can fill
        // both.
        for (const auto& [nome, v, unit] : { std::tuple { QStringLiteral("frdsTotaisExamesClinicos"),
                                                 &t.mdTotaisClinicos, QStringLiteral("VLR_UNITARIO") },
                 std::tuple {
                     QStringLiteral("frdsTotaisExamesCompl"), &t.mdTotaisCompl, QStringLiteral("VLR_UNIT") } }) {
            auto tb = tabela({ QStringLiteral("ID_EXAME"), QStringLiteral("DESC_EXAME"), QStringLiteral("TOTAL"), unit,
                QStringLiteral("VLR_TOTAL"), QStringLiteral("ID_CLIENTE"), QStringLiteral("NOME_CLIENTE"),
                QStringLiteral("TIPO") });
            for (const TotalExame& e : *v)
                tb->appendRow({ e.ID_EXAME, e.DESC_EXAME, e.TOTAL, unitarioImpresso(e), real(e.VLR_TOTAL), e.ID_CLIENTE,
                    e.NOME_CLIENTE, e.TIPO });
            rd.addDataSet(nome, tb);
        }
        auto serv = tabela({ QStringLiteral("DescTipoServicoParte"), QStringLiteral("CodigoServicoParte"),
            QStringLiteral("Descricao_Servico_Parte"), QStringLiteral("Qtd"), QStringLiteral("Valor"),
            QStringLiteral("Valor_Total"), QStringLiteral("IdCliente"), QStringLiteral("RazaoSocial") });
        for (const LinhaServicoEventual& s : t.mdServicos_e_Eventuais)
            serv->appendRow({ s.DescTipoServicoParte, s.CodigoServicoParte, s.Descricao_Servico_Parte, s.Qtd,
                real(s.Valor), real(s.Valor_Total), s.IdCliente, s.RazaoSocial });
        rd.addDataSet(QStringLiteral("frdsServicos_e_Eventuais"), serv);
        auto vidas = tabela({ QStringLiteral("IdCliente"), QStringLiteral("IdEmpregado"), QStringLiteral("Nome"),
            QStringLiteral("Valor"), QStringLiteral("funcao") });
        for (const LinhaFatVida& v : t.mdFatVida)
            vidas->appendRow({ v.IdCliente, v.IdEmpregado, v.Nome, real(v.Valor), v.funcao });
        rd.addDataSet(QStringLiteral("frdsFatVida"), vidas);
        auto eventos
            = tabela({ QStringLiteral("IdCliente"), QStringLiteral("NomeCliente"), QStringLiteral("TipoEvento"),
                QStringLiteral("STATUS"), QStringLiteral("NomeEmpregado"), QStringLiteral("MENSAGERIA_NR_EVENTO"),
                QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO"),
                QStringLiteral("CONFIGURACAO_ENVIO"), QStringLiteral("VlrGerarXML"), QStringLiteral("VlrEnviarXML"),
                QStringLiteral("TipoServico"), QStringLiteral("IdEvento") });
        for (const LinhaEvento& e : d.eventos) {
            const ES::LinhaHistorico& h = e.linha;
            // The time of the receipt is cut off and its date bound; an event without a receipt
            // date gets a null cell.
            eventos->appendRow({ e.idCliente, h.NomeCliente, h.TipoEvento, h.STATUS, h.NomeEmpregado,
                h.MENSAGERIA_NR_EVENTO, h.MENSAGERIA_NR_RECIBO,
                h.MENSAGERIA_DATA_HORA_RECIBO.isValid() ? QVariant(h.MENSAGERIA_DATA_HORA_RECIBO.date()) : QVariant(),
                h.CONFIGURACAO_ENVIO, real(h.VlrGerarXML), real(h.VlrEnviarXML), h.TipoServico, h.IdEvento });
        }
        rd.addDataSet(QStringLiteral("frdsEventos"), eventos);
        return;
    }
    const QStringList camposResumo { QStringLiteral("ID_CLIENTE"), QStringLiteral("NOME_CLIENTE"),
        QStringLiteral("QTD_TOT_CLINICOS"), QStringLiteral("QTD_TOT_COMPLEMENT"), QStringLiteral("QTD_TOTAL"),
        QStringLiteral("VLR_TOTAL_CLINICOS"), QStringLiteral("VLR_TOTAL_COMPLEMENT"), QStringLiteral("VLR_TOTAL"),
        QStringLiteral("NOME_REPRESENTANTE"), QStringLiteral("PORCENTO"), QStringLiteral("VALOR_TOTAL_REP"),
        QStringLiteral("VLR_TOTAL_CUSTO") };
    // Takes the rows by value, so sorting them leaves the tables in `d` untouched. Largest total
    // first or by client name; equal rows keep their order.
    const auto resumo = [&](std::vector<LinhaResumo> v) {
        if (d.r.ordenarMaior)
            std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.VLR_TOTAL > b.VLR_TOTAL; });
        else
            ordenaTexto<LinhaResumo>(v, [](const LinhaResumo& l) { return QStringList { l.NOME_CLIENTE }; });
        auto tb = tabela(camposResumo);
        for (const LinhaResumo& l : v)
            tb->appendRow({ l.ID_CLIENTE, l.NOME_CLIENTE, l.QTD_TOT_CLINICOS, l.QTD_TOT_COMPLEMENT, l.QTD_TOTAL,
                real(l.VLR_TOTAL_CLINICOS), real(l.VLR_TOTAL_COMPLEMENT), real(l.VLR_TOTAL), l.NOME_REPRESENTANTE,
                l.PORCENTO, real(l.VALOR_TOTAL_REP), real(l.VLR_TOTAL_CUSTO) });
        return tb;
    };
    if (layout == u"frResumoFat" || layout == u"frResumoLab" || layout == u"frResumoComissao") {
        rd.addDataSet(QStringLiteral("frdsResumo"), resumo(t.mdResumo));
    } else if (layout == u"frResumoFatAvulso") {
        rd.addDataSet(QStringLiteral("frdsResumoAvulsoParticular"), resumo(t.mdResumoAvulsoParticular));
    } else if (layout == u"frREsumoFatHolding") {
        // Sorted by the same rule as in ordenados. The two must stay alike, because the handler of
        // Picture1 looks in d.t.mdResumoHolding for the row being printed and would otherwise mark
        // the wrong ones.
        std::vector<LinhaResumoHolding> v = t.mdResumoHolding;
        if (d.r.ordenarMaior)
            std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.VLR_TOTAL > b.VLR_TOTAL; });
        else
            ordenaTexto<LinhaResumoHolding>(
                v, [](const LinhaResumoHolding& l) { return QStringList { l.NOME_HOLDING }; });
        auto tb = tabela({ QStringLiteral("IdHolding"), QStringLiteral("NOME_HOLDING"), QStringLiteral("Holding"),
            QStringLiteral("IdCliente"), QStringLiteral("QTD_TOT_CLINICOS"), QStringLiteral("QTD_TOT_COMPLEMENT"),
            QStringLiteral("QTD_TOTAL"), QStringLiteral("VLR_TOTAL_CLINICOS"), QStringLiteral("VLR_TOTAL_COMPLEMENT"),
            QStringLiteral("VLR_TOTAL"), QStringLiteral("VLR_TOTAL_CUSTO") });
        for (const LinhaResumoHolding& l : v)
            tb->appendRow({ l.IdHolding, l.NOME_HOLDING, l.Holding, l.IdCliente, l.QTD_TOT_CLINICOS,
                l.QTD_TOT_COMPLEMENT, l.QTD_TOTAL, real(l.VLR_TOTAL_CLINICOS), real(l.VLR_TOTAL_COMPLEMENT),
                real(l.VLR_TOTAL), real(l.VLR_TOTAL_CUSTO) });
        rd.addDataSet(QStringLiteral("frdsResumoHolding"), tb);
    } else if (layout.startsWith(u"frRelDiario")) {
        // Bound in the order received: the name ValorAvulso reads mdTempDiario by row number, so
        // sorting only the bound table would put values beside the wrong exams.
        auto tb = tabela({ QStringLiteral("Empregado"), QStringLiteral("Empresa"), QStringLiteral("Exame"),
            QStringLiteral("Data"), QStringLiteral("Medico"), QStringLiteral("Valor"), QStringLiteral("Avulso") });
        for (const LinhaDiario& l : t.mdTempDiario)
            tb->appendRow({ l.Empregado, l.Empresa, l.Exame, data(l.Data), l.Medico, real(l.Valor), l.Avulso });
        rd.addDataSet(QStringLiteral("frdsDiario"), tb);
    } else if (layout.startsWith(u"frRelResponsaveis")) {
        std::vector<LinhaResponsavel> v = t.mdTempResponsaveis;
        // The ending of the layout name, put there by pedidos, selects the order. With it the rows
        // go by company, employee and date, without it by date and employee; exam and record
        // follow in both.
        const bool porCliente = layout.endsWith(u"Cli");
        const auto agrupar = d.o.agruparClinica;
        std::stable_sort(v.begin(), v.end(), [&](const LinhaResponsavel& a, const LinhaResponsavel& b) {
            // The group shown comes first.
            if (agrupar == OpcoesFaturamento::AgruparClinica::Setor) {
                // comparaTexto gives 0 for equal texts, so the comparison falls through to the
                // next key only on a tie.
                if (const int c = comparaTexto(a.Desc_Setor, b.Desc_Setor))
                    return c < 0;
            } else if (agrupar == OpcoesFaturamento::AgruparClinica::Funcao) {
                if (const int c = comparaTexto(a.Desc_Funcao, b.Desc_Funcao))
                    return c < 0;
            }
            if (porCliente) {
                if (const int c = comparaTexto(a.Empresa, b.Empresa))
                    return c < 0;
            } else if (a.Data != b.Data) {
                return a.Data < b.Data;
            }
            if (const int c = comparaTexto(a.Empregado, b.Empregado))
                return c < 0;
            // In the company order the date was passed over above and is compared here, so each
            // employee's exams run by date.
            if (porCliente && a.Data != b.Data)
                return a.Data < b.Data;
            if (const int c = comparaTexto(a.Exame, b.Exame))
                return c < 0;
            // The record's id settles what is still equal, so the printed order does not depend on
            // the order of the query.
            return a.IdFicha < b.IdFicha;
        });
        auto tb = tabela(
            { QStringLiteral("Empregado"), QStringLiteral("Empresa"), QStringLiteral("Exame"), QStringLiteral("Data"),
                QStringLiteral("ValorCusto"), QStringLiteral("Valor"), QStringLiteral("NomeResponsavel"),
                QStringLiteral("Desc_Setor"), QStringLiteral("Desc_Funcao"), QStringLiteral("IdFicha") });
        for (const LinhaResponsavel& l : v)
            tb->appendRow({ l.Empregado, l.Empresa, l.Exame, data(l.Data), real(l.ValorCusto), real(l.Valor),
                l.NomeResponsavel, l.Desc_Setor, l.Desc_Funcao, l.IdFicha });
        rd.addDataSet(QStringLiteral("frdsResponsaveis"), tb);
    } else if (layout == u"frxFaturaGeral" || layout == u"frxFaturamentoEspecifico") {
        // The table is bound under a name of its own for each spreadsheet, and frRelatorioGetValue
        // relies on that name to find the type for the total line.
        const bool especifico = layout == u"frxFaturamentoEspecifico";
        auto tb = tabela({ QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("QtdTotal"),
            QStringLiteral("VlrTotal"), QStringLiteral("IdCliente"), QStringLiteral("RazaoSocial"),
            QStringLiteral("Tipo"), QStringLiteral("CategoriaEsporadico") });
        for (const LinhaFaturaGeral& l : especifico ? t.mdFaturamentoEspecifico : t.mdFaturaGeral)
            tb->appendRow({ l.Codigo, l.Descricao, l.QtdTotal, real(l.VlrTotal), l.IdCliente, l.RazaoSocial, l.Tipo,
                l.CategoriaEsporadico });
        rd.addDataSet(especifico ? QStringLiteral("frdsFaturamentoEspecifico") : QStringLiteral("frdsFaturaGeral"), tb);
    } else if (layout.startsWith(u"frxListaAtendimento")) {
        auto tb = tabela({ QStringLiteral("IdCliente"), QStringLiteral("RazaoSocial"), QStringLiteral("NomeFuncao"),
            QStringLiteral("NomeSetor"), QStringLiteral("NomeMedico"), QStringLiteral("VlrTotal"),
            QStringLiteral("IdEmpregado"), QStringLiteral("TipoExame"), QStringLiteral("DataExame"),
            QStringLiteral("NomeEmpregado") });
        // No sorting here: ordenados has already put these rows in the order the layout prints.
        for (const LinhaAtendimento& l : d.t.mdFaturaListaAtendimento)
            tb->appendRow({ l.IdCliente, l.RazaoSocial, l.NomeFuncao, l.NomeSetor, l.NomeMedico, real(l.VlrTotal),
                l.IdEmpregado, l.TipoExame, data(l.DataExame), l.NomeEmpregado });
        rd.addDataSet(QStringLiteral("frdsListaAtendimento"), tb);
    }
}

namespace {

// The tables of the layouts that print sorted (the handlers read the rows
// in the printed order).
Dados ordenados(const Dados& d, const QString& layout)
{
    // Works on a full copy, so one Dados can serve several layouts, each with its own order.
    Dados o = d;
    const auto porTexto = [](std::vector<LinhaFaturaGeral>& v) {
        ordenaTexto<LinhaFaturaGeral>(v, [](const LinhaFaturaGeral& l) {
            // Client first, then type, then description: the rows of one type stay together within
            // a client, as the line "Total de ..." at their end requires.
            return QStringList { l.RazaoSocial, l.Tipo, l.Descricao };
        });
    };
    if (layout == u"frxFaturaGeral")
        porTexto(o.t.mdFaturaGeral);
    if (layout == u"frxFaturamentoEspecifico")
        porTexto(o.t.mdFaturamentoEspecifico);
    if (layout.startsWith(u"frxListaAtendimento")) {
        auto& v = o.t.mdFaturaListaAtendimento;
        std::stable_sort(v.begin(), v.end(), [&](const LinhaAtendimento& a, const LinhaAtendimento& b) {
            if (const int c = comparaTexto(a.NomeMedico, b.NomeMedico))
                return c < 0;
            // Within a physician the date comes before the employee only when asked for; otherwise
            // it just separates the exams of the same employee.
            if (d.r.listaPorData && a.DataExame != b.DataExame)
                return a.DataExame < b.DataExame;
            if (const int c = comparaTexto(a.NomeEmpregado, b.NomeEmpregado))
                return c < 0;
            return a.DataExame < b.DataExame;
        });
        // The second sort replaces the order by company, date and employee. Being stable, it keeps
        // the physician's order from the first one among rows that are equal in all three.
        if (layout == u"frxListaAtendimentoSintetica")
            std::stable_sort(v.begin(), v.end(), [](const LinhaAtendimento& a, const LinhaAtendimento& b) {
                if (const int c = comparaTexto(a.RazaoSocial, b.RazaoSocial))
                    return c < 0;
                if (a.DataExame != b.DataExame)
                    return a.DataExame < b.DataExame;
                return comparaTexto(a.NomeEmpregado, b.NomeEmpregado) < 0;
            });
    }
    if (layout == u"frREsumoFatHolding") {
        auto& v = o.t.mdResumoHolding;
        if (d.r.ordenarMaior)
            std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.VLR_TOTAL > b.VLR_TOTAL; });
        else
            ordenaTexto<LinhaResumoHolding>(
                v, [](const LinhaResumoHolding& l) { return QStringList { l.NOME_HOLDING }; });
    }
    return o;
}

} // namespace

// Builds one layout from start to finish; `dados` itself is not changed, so the caller can prepare
// the next layout from it.
R::PreparedReport prepara(const Dados& dados, const QString& layout, const QDateTime& agora)
{
    // Sorted before anything else, because ligaDados and the callbacks must see the same rows in
    // the same order.
    const Dados d = ordenados(dados, layout);
    R::Template t = modelo(d, layout);
    R::ReportData rd;
    ligaDados(d, layout, rd);
    rd.now = agora;
    // The callbacks hold references to the local `d` and `rd`, and this one is even stored in the
    // `rd` it refers to. Both must stay in place until build returns, so `rd` is not to be copied
    // or moved after this line.
    rd.resolver = [&d, &rd](const QString& nome) { return frRelatorioGetValue(d, nome, rd); };
    rd.beforeObject = [&d](R::ObjectEvent& e) { frRelatorioBeforePrint(d, e); };
    rd.beforeBand = [&d, &layout](R::BandEvent& e) { frRelatorioBeforeBand(d, layout, e); };
    return R::build(t, rd);
}

// Lists the reports of the run as layout and title, in the order of the tests below. The layout
// names must be spelled as modelo, ligaDados and ordenados compare them.
std::vector<Pedido> pedidos(const Dados& d, const Relatorios& rel)
{
    std::vector<Pedido> p;
    if (rel.faturamento)
        p.push_back({ rel.agrupamento == Agrupamento::Exame ? QStringLiteral("frRelatorio")
                                                            : QStringLiteral("frRelatorioAnalitico"),
            QStringLiteral("Faturamento do Aso") });
    if (d.porConvenios >= 1 && d.o.relInformativoGuias)
        p.push_back({ QStringLiteral("frRelInformativoGuias"),
            QStringLiteral("Relatório Informativo das Guias de convênios") });
    // One summary at most: grouping by holding goes ahead of the laboratory one, and the plain
    // summary is what remains.
    if (rel.resumo) {
        if (d.o.agruparHoldings)
            p.push_back(
                { QStringLiteral("frREsumoFatHolding"), QStringLiteral("Resumo do Faturamento Agrupado por Holding") });
        else if (d.r.laboratorial)
            p.push_back({ QStringLiteral("frResumoLab"), QStringLiteral("Resumo do Faturamento por Laboratorio") });
        else
            p.push_back({ QStringLiteral("frResumoFat"), QStringLiteral("Resumo do Faturamento") });
    }
    if (rel.resumoAvulsos)
        p.push_back({ QStringLiteral("frResumoFatAvulso"),
            QStringLiteral("Resumo do Faturamento - Cliente tipo (") + d.s.clienteAvulso + u')' });
    if (rel.comissao)
        p.push_back({ QStringLiteral("frResumoComissao"), QStringLiteral("Relatório de Comissões") });
    if (rel.diario) {
        static const QString diarios[] = { QStringLiteral("frRelDiario"), QStringLiteral("frRelDiario2"),
            QStringLiteral("frRelDiario3"), QStringLiteral("frRelDiario4") };
        // The chosen order serves directly as an index, so the values of that enumeration must run
        // from 0 to 3 in the sequence of the array.
        p.push_back({ diarios[int(d.o.ordemDiario)], QStringLiteral("Relatório de exames diário") });
    }
    if (rel.responsaveis) {
        const bool semValores = d.o.tipoValorMostrar == OpcoesFaturamento::TipoValor::NaoMostrar;
        const bool porCliente = d.o.ordemLaboratorial == OpcoesFaturamento::OrdemLab::Empresa;
        // Puts the name together from two choices: without values and by company gives
        // "frRelResponsaveis1Cli". modelo recognises the "1" and leaves the value columns alone,
        // ligaDados recognises "Cli" and sorts by company.
        p.push_back({ QStringLiteral("frRelResponsaveis") + (semValores ? QStringLiteral("1") : QString())
                + (porCliente ? QStringLiteral("Cli") : QString()),
            semValores ? QStringLiteral("Relatório de exames por Clínica/Responsável - Sem Valores")
                       : QStringLiteral("Relatório de exames por Clínica/Responsável - Com Valores") });
    }
    if (d.r.planilhaGeral)
        p.push_back({ QStringLiteral("frxFaturaGeral"), QStringLiteral("Planilha Geral do Faturamento") });
    if (d.r.faturamentoEspecifico)
        p.push_back({ QStringLiteral("frxFaturamentoEspecifico"), QStringLiteral("Planilha Geral do Faturamento") });
    // The short form is a layout of its own, and its name begins with that of the full one, so
    // both receive the same table in ligaDados.
    if (d.r.listaAtendimento)
        p.push_back(d.r.listaSintetica ? Pedido { QStringLiteral("frxListaAtendimentoSintetica"),
                        QStringLiteral("Faturamento por Lista Atendimento - Sintética") }
                                       : Pedido { QStringLiteral("frxListaAtendimento"),
                                           QStringLiteral("Faturamento por Lista Atendimento") });
    return p;
}

// Holds every name pedidos can produce, including the four daily ones and the four combinations by
// responsible. A layout added there belongs here too, with the same spelling, as in the capital E
// of "frREsumoFatHolding".
QStringList layouts()
{
    return { QStringLiteral("frRelatorio"), QStringLiteral("frRelatorioAnalitico"),
        QStringLiteral("frRelInformativoGuias"), QStringLiteral("frResumoFat"), QStringLiteral("frREsumoFatHolding"),
        QStringLiteral("frResumoLab"), QStringLiteral("frResumoFatAvulso"), QStringLiteral("frResumoComissao"),
        QStringLiteral("frRelDiario"), QStringLiteral("frRelDiario2"), QStringLiteral("frRelDiario3"),
        QStringLiteral("frRelDiario4"), QStringLiteral("frRelResponsaveis"), QStringLiteral("frRelResponsaveis1"),
        QStringLiteral("frRelResponsaveisCli"), QStringLiteral("frRelResponsaveis1Cli"),
        QStringLiteral("frxFaturaGeral"), QStringLiteral("frxFaturamentoEspecifico"),
        QStringLiteral("frxListaAtendimento"), QStringLiteral("frxListaAtendimentoSintetica") };
}

} // namespace RelatoriosFaturamento
