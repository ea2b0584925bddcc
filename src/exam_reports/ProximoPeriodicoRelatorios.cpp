/*
 * Fills the report engine with tables and variables and builds the printed reports from named
 * templates. The report functions load a template, show or hide its parts, put rows into memory
 * tables, set variables and a resolver, and end with R::build. Clinic, logo and city data reach
 * them through an Impressao, filled by impressao(). The resolvers answer names that depend on the
 * row being printed and refer to the function's local ReportData, so the build has to run before
 * the function returns.
 */
#include "exam_reports/ProximoPeriodicoRelatorios.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"
#include "registry/employees/CATEmpregado.h"

#include <QImage>

#include <memory>

namespace R = zk::report;
namespace Sql = zk::data::Sql;

// Q_INIT_RESOURCE must be expanded outside any namespace, so this function stands at global scope.
// It registers the compiled-in resource, which a linker could otherwise drop from a static
// library.
static void carregaModelosProximoPeriodico()
{
    Q_INIT_RESOURCE(proximo);
}

namespace RelatoriosExames {

namespace {

R::Template carrega(const QString& nome)
{
    // A function-local static is initialised once, on the first call, so the resource is
    // registered before the first template is loaded.
    static const bool carregados = (carregaModelosProximoPeriodico(), true);
    (void)carregados;
    return R::Template::load(nome);
}

// An invalid date becomes a null variant, so the cell holds no value instead of an invalid QDate.
QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// Absent and zero stay apart: no price gives a null variant, a price of 0.00 gives 0.0.
QVariant valor(const std::optional<Moeda>& v)
{
    return v ? QVariant(v->toDouble()) : QVariant();
}

// The logo on every picture named Logotipo1..4 (none when empty).
void poeLogotipo(R::Template& t, const QByteArray& jpeg)
{
    // Bytes that do not decode give a null image as well. The picture is assigned in either case,
    // so an empty logo clears whatever the template had there; names the template lacks are
    // skipped.
    const QImage img = jpeg.isEmpty() ? QImage() : QImage::fromData(jpeg);
    for (const char* nome : { "Logotipo1", "Logotipo2", "Logotipo3", "Logotipo4" })
        if (R::ObjectDef* o = t.object(QString::fromLatin1(nome)))
            o->picture = img;
}

void comuns(R::ReportData& d, const Impressao& imp)
{
    d.setVariable(QStringLiteral("Nome_Empresa"), imp.nomeEmpresa);
    d.setVariable(QStringLiteral("Endereco"), imp.endereco);
    d.setVariable(QStringLiteral("CEP_Cidade_Estado"), imp.cepCidadeEstado);
    d.setVariable(QStringLiteral("Telefone"), imp.telefone);
    d.now = imp.agora;
}

// The exam column titles ex01..ex18.
void titulosExames(R::ReportData& d, const QStringList& colunas)
{
    // All 18 titles are set, since value(i) gives an empty string past the end: with 5 columns,
    // ex06 to ex18 are blank. Numbers are padded to two digits, so i = 0 is ex01.
    for (int i = 0; i < 18; ++i)
        d.setVariable(QStringLiteral("ex%1").arg(i + 1, 2, 10, QLatin1Char('0')), colunas.value(i));
}

} // namespace

// hoje and agora are not filled here, and the reports write their long date from hoje, so it has
// to be set before one is built. With no CLINICA row the full name and the plain phone stay empty,
// and an empty name goes on to CATEmpregado::clinica.
Impressao impressao(zk::data::Connection& c, int idEmpresa, int idUsuario, const QList<int>& clientes)
{
    Impressao r;
    const auto linha = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE "
                       "FROM CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    QString razao;
    if (!linha.empty()) {
        const QSqlRecord& l = linha.front();
        razao = l.value(0).toString().trimmed();
        r.telefoneEmpresa = l.value(5).toString().trimmed();
        const QString estado = l.value(4).toString().trimmed();
        // Empty parts keep their hyphen: a clinic without a district gives
        // name-address--city-state. CIDADE holds a number, which is turned into the city's name.
        r.empresaCompleta = QStringList { razao, l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
            Geral::RetornaNomeCidade(c, l.value(3).toInt(), estado), estado }
                                .join(QLatin1Char('-'));
    }
    const CATEmpregado::Clinica k = CATEmpregado::clinica(c, idEmpresa, razao);
    r.nomeEmpresa = k.nomeEmpresa;
    r.endereco = k.endereco;
    r.cepCidadeEstado = k.cepCidadeEstado;
    r.telefone = k.telefone;
    // Any other value of the parameter leaves logotipo empty, and poeLogotipo then blanks the
    // pictures.
    if (ParametrosUsuario::le(c, idEmpresa, idUsuario).MOSTRAR_LOGOTIPO_NO_ASO() == 1)
        r.logotipo = CATEmpregado::logotipo(c, idEmpresa, idUsuario);
    for (int id : clientes) {
        // A repeated client costs no further query. One without a CLIENTE row is stored with an
        // empty city, so it is not looked up again either.
        if (r.cidades.contains(id))
            continue;
        const auto cli = Sql::rows(c, QStringLiteral("SELECT CIDADE, ESTADO FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), id } });
        r.cidades.insert(id,
            cli.empty()
                ? QString()
                : Geral::RetornaNomeCidade(c, cli.front().value(0).toInt(), cli.front().value(1).toString().trimmed()));
    }
    return r;
}

namespace ProxPeriodico {

namespace {

QString textoBase(Base b)
{
    switch (b) {
    case Base::Exame:
        return QStringLiteral("Base de Cálculo: DATA DO EXAME");
    case Base::Admissao:
        return QStringLiteral("Base de Cálculo: DATA DA ADMISSÃO");
    default:
        return QStringLiteral("Base de Cálculo: DATA DA CONCLUSÃO");
    }
}

// l may be null, as relatorioLista passes it; VLR_TOTAL_EXAMES is then 0, as it is for a row whose
// employee is not in the listing. Several rows of one employee each carry that employee's full
// total.
std::shared_ptr<R::MemoryTable> tabelaBase(const Resultado& r, const Listagem* l)
{
    QStringList campos { QStringLiteral("ID_EMPREGADO"), QStringLiteral("NOME_EMPREGADO"), QStringLiteral("ID_FUNCAO"),
        QStringLiteral("DESC_FUNCAO"), QStringLiteral("ID_SETOR"), QStringLiteral("DESC_SETOR"),
        QStringLiteral("ID_CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ"),
        QStringLiteral("DATA_RETORNO"), QStringLiteral("DATA_EXAME"), QStringLiteral("STATUS"),
        QStringLiteral("VLR_TOTAL_EXAMES") };
    auto t = std::make_shared<R::MemoryTable>(campos);
    QHash<std::pair<int, int>, const LinhaListagem*> precos;
    if (l)
        for (const LinhaListagem& x : l->linhas)
            precos.insert({ x.idCliente, x.codigoEmpregado }, &x);
    for (const LinhaBase& b : r.base) {
        const LinhaListagem* x = precos.value({ b.idCliente, b.idEmpregado });
        // Values go by position, so their order has to follow campos.
        t->appendRow({ b.idEmpregado, b.nomeEmpregado, b.idFuncao, b.descFuncao, b.idSetor, b.descSetor, b.idCliente,
            b.razaoSocial, b.cnpj, data(b.dataRetorno), data(b.dataExame), b.status,
            x ? QVariant(x->totalExames().toDouble()) : QVariant(0.0) });
    }
    return t;
}

// Replaces the resolver, so a report with names of its own must wrap it after this call, as
// relatorioValores does. The lambda holds d and imp by reference: both must stay alive, and d must
// stay in place, until the build is over.
void variaveis(R::ReportData& d, const Saida& s, const Impressao& imp)
{
    comuns(d, imp);
    d.setVariable(QStringLiteral("HorarioExpediente"), s.horarioExpediente);
    d.setVariable(QStringLiteral("PERIODO"),
        QStringLiteral("Data Limite: ") + s.filtro.dataLimite.toString(QStringLiteral("dd/MM/yyyy")));
    d.setVariable(QStringLiteral("BASE"), textoBase(s.filtro.base));
    d.setVariable(QStringLiteral("Data_Extenso"), Geral::DataExtenso(imp.hoje).toUpper());
    // The current row's client.
    d.resolver = [&d, &imp](const QString& nome) -> std::optional<QVariant> {
        if (nome == QLatin1String("CNPJ_Cliente"))
            return Geral::formatacnpj(d.value(QStringLiteral("mdBase"), QStringLiteral("CNPJ")).toString());
        // A client left out of the list given to impressao() gets an empty city.
        if (nome == QLatin1String("Cidade_Cliente"))
            return imp.cidades.value(d.value(QStringLiteral("mdBase"), QStringLiteral("ID_CLIENTE")).toInt());
        if (nome == QLatin1String("CNPJ_Cliente_Listagem"))
            return Geral::formatacnpj(d.value(QStringLiteral("mdTempListagem"), QStringLiteral("CNPJ")).toString());
        // An empty optional says the name is unknown here, which lets relatorioValores go on to
        // its own names.
        return std::nullopt;
    };
}

std::shared_ptr<R::MemoryTable> tabelaListagem(const Listagem& l)
{
    QStringList campos { QStringLiteral("ID_CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ"),
        QStringLiteral("NOME"), QStringLiteral("DESC_FUNCAO"), QStringLiteral("DESC_SETOR"),
        QStringLiteral("CODIGO_EMPREGADO"), QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR_TOTAL"),
        QStringLiteral("VLR_EXAME_CLINICO"), QStringLiteral("VLR_TOTAL_EXAMES") };
    // Two runs of 18 fields follow the 11 fixed ones, 47 in all: VLR01 to VLR18 for prices, then
    // TEM01 to TEM18 for marks. The rows below must be filled in the same order.
    for (int i = 1; i <= 18; ++i)
        campos << QStringLiteral("VLR%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 18; ++i)
        campos << QStringLiteral("TEM%1").arg(i, 2, 10, QLatin1Char('0'));
    auto t = std::make_shared<R::MemoryTable>(campos);
    for (const LinhaListagem& x : l.linhas) {
        QVariantList v { x.idCliente, x.razaoSocial, x.cnpj, x.nome, x.descFuncao, x.descSetor, x.codigoEmpregado,
            data(x.dataVencimento), x.valorTotal.toDouble(), x.valorClinico.toDouble(), x.totalExames().toDouble() };
        for (const auto& p : x.valores)
            v << valor(p);
        // Only a price above zero is marked. For 0.00 the VLR field holds 0.0 and TEM stays empty;
        // without a price VLR is null and TEM is empty.
        for (const auto& p : x.valores)
            v << QVariant(p && p->centavos() > 0 ? QStringLiteral("S") : QString());
        t->appendRow(v);
    }
    return t;
}

std::shared_ptr<R::MemoryTable> tabelaAudiometria(const Resultado& r)
{
    auto t = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("ID_EMPREGADO"), QStringLiteral("NOME_EMPREGADO"), QStringLiteral("DESC_FUNCAO"),
            QStringLiteral("DESC_SETOR"), QStringLiteral("DATA_RETORNO"), QStringLiteral("RAZAO_SOCIAL") });
    for (const LinhaAudiometria& a : r.audiometrias)
        t->appendRow({ a.idEmpregado, a.nomeEmpregado, a.descFuncao, a.descSetor, data(a.dataRetorno), a.razaoSocial });
    return t;
}

} // namespace

QString tituloLista(Ordem ordem)
{
    switch (ordem) {
    case Ordem::Nome:
        return QStringLiteral("Relatório do Próximo Periódico - Ordem de Empregado");
    case Ordem::DataRetorno:
        return QStringLiteral("Relatório do Próximo Periódico - Ordem Data Próx. Periódico");
    case Ordem::ClienteNome:
        return QStringLiteral("Relatório do Próximo Periódico - Analítico por Cliente");
    default:
        return QStringLiteral("Relatório do Próximo Periódico - Agrupado por Cliente e Setor");
    }
}

// Only ClienteNome uses the analytic template; the other orders share the grouped one. Nothing is
// sorted here, so r.base must already follow filtro.ordem for the group headers to come out right.
R::PreparedReport relatorioLista(const Resultado& r, const Saida& s, const Impressao& imp)
{
    const bool analitico = s.filtro.ordem == Ordem::ClienteNome;
    R::Template t
        = carrega(analitico ? QStringLiteral("ProximoPeriodicoAnalitico") : QStringLiteral("ProximoPeriodicoAgrupado"));
    // Ordered by name or date the client and sector headers repeat at each
    // change, on the same page.
    if (!analitico && s.filtro.ordem != Ordem::ClienteSetor)
        if (R::BandDef* g = t.band(QStringLiteral("ghCliente")))
            g->startNewPage = false;
    // Both templates are expected to hold pages of these names. An unwanted page is hidden; its
    // data set is still registered below.
    t.page(QStringLiteral("Page2"))->visible = s.convocacao;
    t.page(QStringLiteral("Page3"))->visible = s.audiometria;
    poeLogotipo(t, imp.logotipo);
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdBase"), tabelaBase(r, nullptr));
    d.addDataSet(QStringLiteral("mdAudiometria"), tabelaAudiometria(r));
    variaveis(d, s, imp);
    return R::build(t, d);
}

R::PreparedReport relatorioEmpresas(const Resultado& r, const Saida& s, const Impressao& imp)
{
    R::Template t = carrega(QStringLiteral("ProximoPeriodicoEmpresas"));
    auto empresas
        = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("IdEmpresa"), QStringLiteral("Razao_Social") });
    // A copy is sorted, since r is const. localeAwareCompare places accented names by the locale's
    // rules, and the stable sort keeps equal names as they came.
    QVector<Empresa> ordem = r.empresas;
    std::stable_sort(ordem.begin(), ordem.end(),
        [](const Empresa& a, const Empresa& b) { return a.razaoSocial.localeAwareCompare(b.razaoSocial) < 0; });
    for (const Empresa& e : ordem)
        empresas->appendRow({ e.idEmpresa, e.razaoSocial });
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdEmpresasProx"), empresas);
    variaveis(d, s, imp);
    return R::build(t, d);
}

R::PreparedReport relatorioListagem(const Listagem& l, const Saida& s, const Impressao& imp)
{
    R::Template t = carrega(QStringLiteral("ProximoPeriodicoListagem"));
    poeLogotipo(t, imp.logotipo);
    if (s.ocultarValores) {
        for (int i = 1; i <= 18; ++i) {
            t.object(QStringLiteral("VLR%1").arg(i, 2, 10, QLatin1Char('0')))->visible = false;
            t.object(QStringLiteral("CHK%1").arg(i, 2, 10, QLatin1Char('0')))->visible = true;
        }
        // The totals go too, since they would give away the prices just hidden.
        for (const char* n : { "mTitTotal", "mValorTotal", "mTotalCliente", "mTotalGeralValor" })
            t.object(QString::fromLatin1(n))->visible = false;
    }
    QVector<LinhaListagem> ordem = l.linhas;
    // By name alone; employees of equal name keep the listing's order. Column indexes do not
    // depend on row order, so l.colunas still fits.
    std::stable_sort(ordem.begin(), ordem.end(),
        [](const LinhaListagem& a, const LinhaListagem& b) { return a.nome.localeAwareCompare(b.nome) < 0; });
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdTempListagem"), tabelaListagem(Listagem { l.colunas, ordem }));
    titulosExames(d, l.colunas);
    variaveis(d, s, imp);
    return R::build(t, d);
}

// mdBase gets one record per base row, not one per listing line. The exam prices are not fields of
// it: the resolver answers them from the listing line of the current row's employee.
R::PreparedReport relatorioValores(const Resultado& r, const Listagem& l, const Saida& s, const Impressao& imp)
{
    R::Template t = carrega(QStringLiteral("ProximoPeriodicoValores"));
    poeLogotipo(t, imp.logotipo);
    // The lambdas below refer to this map, and its pointers to l.linhas; both have to outlast
    // R::build.
    QHash<std::pair<int, int>, const LinhaListagem*> precos;
    for (const LinhaListagem& x : l.linhas)
        precos.insert({ x.idCliente, x.codigoEmpregado }, &x);
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdBase"), tabelaBase(r, &l));
    titulosExames(d, l.colunas);
    variaveis(d, s, imp);
    // The employee's prices, from the listing's row.
    const auto base = d.resolver;
    d.resolver = [&d, &precos, base](const QString& nome) -> std::optional<QVariant> {
        if (auto v = base(nome))
            return v;
        const LinhaListagem* x = precos.value({ d.value(QStringLiteral("mdBase"), QStringLiteral("ID_CLIENTE")).toInt(),
            d.value(QStringLiteral("mdBase"), QStringLiteral("ID_EMPREGADO")).toInt() });
        // The three totals are 0.0 for an employee without a listing line, whereas an exam column
        // is left null.
        if (nome == QLatin1String("VLR_EXAME_CLINICO"))
            return x ? QVariant(x->valorClinico.toDouble()) : QVariant(0.0);
        if (nome == QLatin1String("VLR_TOTAL_EXAMES"))
            return x ? QVariant(x->totalExames().toDouble()) : QVariant(0.0);
        if (nome == QLatin1String("VALOR_TOTAL"))
            return x ? QVariant(x->valorTotal.toDouble()) : QVariant(0.0);
        if (nome.size() == 5 && nome.startsWith(QLatin1String("VLR"))) {
            // VLR07 gives the text 07, the number 7 and index 6. Text that is not a number
            // converts to 0 and so to -1, which the range test rejects along with VLR00 and VLR19.
            const int i = nome.mid(3).toInt() - 1;
            if (i >= 0 && i < 18)
                return x ? valor(x->valores[size_t(i)]) : QVariant();
        }
        return std::nullopt;
    };
    // A priced exam's cell is shaded.
    d.beforeObject = [&d, &precos](R::ObjectEvent& e) {
        if (!e.object.name.startsWith(QLatin1String("pp_vlr_")))
            return;
        // The prefix has 7 characters, so pp_vlr_03 gives index 2.
        const int i = e.object.name.mid(7).toInt() - 1;
        const LinhaListagem* x = precos.value({ d.value(QStringLiteral("mdBase"), QStringLiteral("ID_CLIENTE")).toInt(),
            d.value(QStringLiteral("mdBase"), QStringLiteral("ID_EMPREGADO")).toInt() });
        const bool comPreco = x && i >= 0 && i < 18 && x->valores[size_t(i)] && x->valores[size_t(i)]->centavos() > 0;
        // The fill is written for priced and unpriced cells alike, so none keeps the shade set for
        // an earlier row. A price of 0.00 counts as unpriced.
        e.object.fill = comPreco ? QColor(0xDB, 0xDB, 0xDB) : QColor();
    };
    return R::build(t, d);
}

} // namespace ProxPeriodico

namespace ProgExComp {

// The analytic listing ignores the grouping, so it is tested first.
QString titulo(const Saida& s)
{
    if (s.analitico)
        return QStringLiteral("Programação dos Complementares - Listagem Analítica");
    switch (s.agrupar) {
    case Agrupar::Exame:
        return QStringLiteral("Programação dos Complementares por Exame");
    case Agrupar::Setor:
        return QStringLiteral("Programação dos Complementares por Setor");
    default:
        return QStringLiteral("Programação dos Complementares por Empregado");
    }
}

// Two paths follow the common variables: the analytic grid returns early with a single data set,
// the grouped reports go on with three. In the grouped path the rows are used twice, sorted by the
// chosen grouping for the list and by employee for the convocations.
R::PreparedReport relatorio(const Resultado& r, const Saida& s, const Impressao& imp)
{
    R::ReportData d;
    comuns(d, imp);
    d.setVariable(QStringLiteral("DataHoraAtendimento"), s.dataHora);
    d.setVariable(QStringLiteral("PERIODO"), QString());
    d.setVariable(QStringLiteral("Empresa"), imp.empresaCompleta);
    d.setVariable(QStringLiteral("Telefone_Empresa"), imp.telefoneEmpresa);
    d.setVariable(QStringLiteral("Cidade_Cliente"), imp.cidades.value(s.idCliente));
    d.setVariable(QStringLiteral("Data_Extenso"), Geral::DataExtenso(imp.hoje));
    if (s.analitico) {
        const Grade g = grade(r.linhas);
        auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ"),
            QStringLiteral("DESC_EXAME"), QStringLiteral("NOME"), QStringLiteral("DESC_FUNCAO"),
            QStringLiteral("DESC_SETOR"), QStringLiteral("CODIGO_EMPREGADO"), QStringLiteral("DATA_VENCIMENTO") });
        // The tick fields INCI01 to INCI18 come after the 8 fixed ones, in the order in which
        // x.incide is appended below.
        for (int i = 1; i <= 18; ++i)
            t->addField(QStringLiteral("INCI%1").arg(i, 2, 10, QLatin1Char('0')));
        for (const LinhaGrade& x : g.linhas) {
            QVariantList v { x.razaoSocial, x.cnpj, x.descExame, x.nome, x.descFuncao, x.descSetor, x.codigoEmpregado,
                data(x.dataVencimento) };
            for (bool b : x.incide)
                v << (b ? QStringLiteral("1") : QString());
            t->appendRow(v);
        }
        // With 5 titles the loop below hides Picture6 to Picture18; these names carry no leading
        // zero, unlike INCI06.
        R::Template tpl = carrega(QStringLiteral("ProgExCompAnalitico"));
        // A column without a title shows no tick.
        for (int i = g.colunas.size(); i < 18; ++i)
            tpl.object(QStringLiteral("Picture%1").arg(i + 1))->visible = false;
        d.addDataSet(QStringLiteral("mdTempListagem"), t);
        titulosExames(d, g.colunas);
        d.resolver = [&d](const QString& nome) -> std::optional<QVariant> {
            if (nome == QLatin1String("CNPJ_Cliente"))
                return Geral::formatacnpj(d.value(QStringLiteral("mdTempListagem"), QStringLiteral("CNPJ")).toString());
            return std::nullopt;
        };
        return R::build(tpl, d);
    }

    QVector<Linha> linhas = r.linhas;
    ordena(linhas, s.agrupar);
    const QStringList campos { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ"), QStringLiteral("DESC_EXAME"),
        QStringLiteral("NOME"), QStringLiteral("DESC_FUNCAO"), QStringLiteral("DESC_SETOR"),
        QStringLiteral("CODIGO_EMPREGADO"), QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Valor") };
    auto temp = std::make_shared<R::MemoryTable>(campos);
    for (const Linha& l : linhas)
        temp->appendRow({ l.razaoSocial, l.cnpj, l.descExame, l.nome, l.descFuncao, l.descSetor, l.codigoEmpregado,
            data(l.dataVencimento), l.valor.toDouble() });
    // The convocations: one page per employee, the exams due listed.
    auto convocacao = std::make_shared<R::MemoryTable>(campos);
    // Sorted by employee whatever the chosen grouping; this also fixes the order in which an
    // employee's exams are joined.
    QVector<Linha> porEmpregado = r.linhas;
    ordena(porEmpregado, Agrupar::Empregado);
    // Employee id to its row number in convocacao, as returned by appendRow.
    QHash<int, int> linhaDe;
    for (const Linha& l : porEmpregado) {
        auto it = linhaDe.find(l.codigoEmpregado);
        if (it == linhaDe.end()) {
            linhaDe.insert(l.codigoEmpregado,
                convocacao->appendRow({ l.razaoSocial, l.cnpj, l.descExame, l.nome, l.descFuncao, l.descSetor,
                    l.codigoEmpregado, data(l.dataVencimento), l.valor.toDouble() }));
        } else {
            // A further exam only lengthens the text: Audiometria, then Hemograma, gives
            // "Audiometria, Hemograma". Due date and value stay those of the employee's first row.
            const QVariant atual = convocacao->value(*it, QStringLiteral("DESC_EXAME"));
            convocacao->setValue(
                *it, QStringLiteral("DESC_EXAME"), atual.toString() + QStringLiteral(", ") + l.descExame);
        }
    }
    auto sumario
        = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("DESC_EXAME"), QStringLiteral("TOTAL") });
    for (const Sumario& x : r.sumario)
        sumario->appendRow({ x.descExame, x.total });

    const QString nome = s.agrupar == Agrupar::Exame ? QStringLiteral("ProgExCompExame")
        : s.agrupar == Agrupar::Setor                ? QStringLiteral("ProgExCompSetor")
                                                     : QStringLiteral("ProgExCompEmpregado");
    R::Template tpl = carrega(nome);
    // Both pages go on or off together; mdConvocacao is registered either way.
    tpl.page(QStringLiteral("Page2"))->visible = s.convocacao;
    tpl.page(QStringLiteral("Page3"))->visible = s.convocacao;
    // The rows carry Valor in both cases; only the objects that print it are switched.
    for (const char* n : { "mTitValor", "mValor", "mTotalValor" })
        tpl.object(QString::fromLatin1(n))->visible = s.mostraValores;
    d.addDataSet(QStringLiteral("mdTemp"), temp);
    d.addDataSet(QStringLiteral("mdConvocacao"), convocacao);
    d.addDataSet(QStringLiteral("mdSumario"), sumario);
    d.resolver = [&d](const QString& nome) -> std::optional<QVariant> {
        if (nome == QLatin1String("CNPJ_Cliente"))
            return Geral::formatacnpj(d.value(QStringLiteral("mdTemp"), QStringLiteral("CNPJ")).toString());
        // Tipo_Exame is the joined list of the employee's exams, read from the convocation's
        // current row and not from mdTemp.
        if (nome == QLatin1String("Tipo_Exame"))
            return d.value(QStringLiteral("mdConvocacao"), QStringLiteral("DESC_EXAME"));
        return std::nullopt;
    };
    return R::build(tpl, d);
}

} // namespace ProgExComp

} // namespace RelatoriosExames
