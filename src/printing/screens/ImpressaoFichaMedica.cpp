#include "printing/screens/ImpressaoFichaMedica.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/RegistroServicos.h"
#include "medical_record/TiposFicha.h"
#include "platform/report/DataSource.h"
#include "platform/report/Template.h"
#include "printing/CatalogoModelos.h"
#include "printing/DespachoImpressao.h"
#include "printing/EscolhaCabecalho.h"
#include "printing/VariaveisFicha.h"
#include "printing/screens/ConfiguraLayoutAso.h"
#include "printing/screens/HostFicha.h"

#include <optional>

namespace ImpressaoFicha {

namespace {

using zk::report::MemoryTable;

std::shared_ptr<MemoryTable> tabela(const QVariantMap& linha, QStringList campos)
{
    for (const QString& k : linha.keys())
        if (!campos.contains(k, Qt::CaseInsensitive))
            campos << k;
    auto t = std::make_shared<MemoryTable>(campos);
    const int r = t->appendRow();
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        t->setValue(r, it.key(), it.value());
    return t;
}

QString variavel(const Contexto& ctx, const char* nome)
{
    const auto v = frRelatorioGetValue(ctx, QString::fromLatin1(nome));
    return v ? v->toString() : QString();
}

} // namespace

bool modeloDaFicha(const QString& modelo)
{
    const auto m = modeloCatalogo(modelo);
    return m && m->resolvedor == Resolvedor::Ficha;
}

zk::report::ReportData dadosFicha(const Contexto& ctx, const ListasImpressao& listas)
{
    zk::report::ReportData d = dadosRelatorio(ctx, listas);

    // The employee with every column the record templates read, also when
    // the context lacks one.
    d.addDataSet(QStringLiteral("frdsEmpregado"),
        tabela(ctx.empregado,
            { QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("DATA_NASCIMENTO"),
                QStringLiteral("CODIGO_ESPECIAL") }));

    auto exames = std::make_shared<MemoryTable>(
        QStringList { QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("DataSolicitacao"),
            QStringLiteral("DataResultado"), QStringLiteral("DescResultado"), QStringLiteral("CodigoTabela27") });
    for (const ExameFicha& x : ctx.exames)
        exames->appendRow({ x.codigo, x.descricao, x.dataMarcacao.isValid() ? QVariant(x.dataMarcacao) : QVariant(),
            x.dataResultado.isValid() ? QVariant(x.dataResultado) : QVariant(), TiposFicha::textoResultado(x.resultado),
            x.codigoTabela27 });
    d.addDataSet(QStringLiteral("frdsExames"), exames);
    d.addDataSet(QStringLiteral("frdsFichaMedicaExames"), exames);

    auto secoes = std::make_shared<MemoryTable>(
        QStringList { QStringLiteral("Campo0"), QStringLiteral("Campo1"), QStringLiteral("Campo2") });
    for (const SecaoAnamnese& s : secoesAnamnese(ctx.ficha))
        secoes->appendRow({ s.ordem, s.titulo, s.texto });
    d.addDataSet(QStringLiteral("frdsAnamnese"), secoes);

    const QVariantMap empregado = empregadoAnamnese(ctx.ficha, ctx.empregado, variavel(ctx, "DescNomeFuncao"),
        variavel(ctx, "DescNomeSetor"), variavel(ctx, "Nome_Cliente_Anamnese"), variavel(ctx, "Natural"));
    d.addDataSet(QStringLiteral("mdEmpregadosSel"), tabela(empregado, {}));

    const auto contexto = std::make_shared<const Contexto>(ctx);
    d.resolver = [contexto](const QString& nome) { return frRelatorioGetValue(*contexto, nome); };
    return d;
}

void acompanhaExameCorrente(zk::report::ReportData& d, const Contexto& ctx)
{
    // The objects of a band read their variables after the print-time
    // handler ran, so the handler's turn records the band's exam first.
    const auto contexto = std::make_shared<const Contexto>(ctx);
    const auto exameCorrente = std::make_shared<int>(-1);
    d.resolver = [contexto, exameCorrente](
                     const QString& nome) { return frRelatorioGetValue(*contexto, nome, *exameCorrente); };
    auto anterior = d.beforeObject;
    d.beforeObject = [anterior, exameCorrente](zk::report::ObjectEvent& ev) {
        const QString& ds = ev.band.dataSet;
        const bool exames = ds.compare(QLatin1String("frdsExames"), Qt::CaseInsensitive) == 0
            || ds.compare(QLatin1String("frdsFichaMedicaExames"), Qt::CaseInsensitive) == 0;
        *exameCorrente = exames ? ev.data.currentRow(ds) : -1;
        if (anterior)
            anterior(ev);
    };
}

bool imprimeCabecalho(zk::data::Connection& c, Contexto& ctx)
{
    if (!Dialogos::protege([&] { releCabecalhoClinica(c, ctx, ctx.idEmpresa); }))
        return false;
    const EscolhaCabecalho e = escolheCabecalho(entradasCabecalho(ctx));
    if (e.modelo.isEmpty())
        return false;
    ImpressaoAso impressao;
    impressao.modelo = e.modelo;
    if (Host::disponivel(e.modelo) && (!e.ocultos.isEmpty() || !e.mostrados.isEmpty())) {
        // The pages the layout shows or hides: named themselves or by the
        // band that makes them.
        const zk::report::Template t = zk::report::Template::load(e.modelo);
        for (int i = 0; i < t.pages.size(); ++i) {
            const auto& pagina = t.pages.at(i);
            const auto nomeada = [&](const QStringList& nomes) {
                if (nomes.contains(pagina.name))
                    return true;
                for (const auto& b : pagina.bands)
                    if (nomes.contains(b.name))
                        return true;
                return false;
            };
            if (nomeada(e.ocultos))
                impressao.paginas.insert(i + 1, false);
            else if (nomeada(e.mostrados))
                impressao.paginas.insert(i + 1, true);
        }
    }
    return Host::instancia().imprime(impressao, &ctx, e.titulo, !e.visualiza);
}

bool imprimeAnamnese(zk::data::Connection& c, Contexto& ctx)
{
    if (!Dialogos::protege([&] { releCabecalhoClinica(c, ctx, ctx.idEmpresa); }))
        return false;
    return Host::instancia().imprime(modeloAnamnese(ctx), &ctx, kTituloAnamnese, false);
}

bool imprimeFichaMedica(zk::data::Connection& c, Contexto& ctx)
{
    if (!Dialogos::protege([&] { releCabecalhoClinica(c, ctx, ctx.idEmpresa); }))
        return false;
    return Host::instancia().imprime(QStringLiteral("frRelatorio"), &ctx, kTituloFichaMedica, false);
}

void registraImpressaoFichaMedica()
{
    Servicos::registra<void(int, QWidget*)>(QStringLiteral("FichaMedica.Imprime"), [](int idFicha, QWidget*) {
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return;
        std::optional<Contexto> ctx;
        if (!Dialogos::protege([&] {
                ctx = carrega(dm->dbTolvane(), idFicha, dm->IdEmpresaSel, dm->IdUsuarioSel);
                // No editor: the record's own stored answers.
                ctx->editor.paraDemitidos = true;
                ctx->editor.situacao = texto(ctx->ficha, QStringLiteral("SITUACAO"));
                ctx->editor.tipoExameFicha
                    = TiposFicha::descricaoTipo(texto(ctx->ficha, QStringLiteral("TIPO_EXAME"))).toUpper();
            }))
            return;
        imprimeFichaMedica(dm->dbTolvane(), *ctx);
    });
}

} // namespace ImpressaoFicha
