#include "printing/screens/ImpressaoFichaMedica.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/RegistroServicos.h"
#include "platform/report/DataSource.h"
#include "platform/report/Template.h"
#include "printing/CatalogoModelos.h"
#include "printing/DespachoImpressao.h"
#include "printing/EscolhaCabecalho.h"
#include "printing/VariantesInstalacao.h"
#include "printing/VariaveisFicha.h"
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

QString palavraResultado(const QString& r)
{
    if (r == QLatin1String("N"))
        return QStringLiteral("Normal");
    if (r == QLatin1String("A"))
        return QStringLiteral("Alterado");
    if (r == QLatin1String("D"))
        return QStringLiteral("Não Realizado");
    if (r == QLatin1String("E"))
        return QStringLiteral("Externo");
    if (r == QLatin1String("T"))
        return QStringLiteral("NÃO AUTORIZADO (pelo empregador)");
    return QStringLiteral("Pendente");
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
    ListasImpressao l = listas;
    marcasFicha(ctx, l.relatorio);
    zk::report::ReportData d = dadosRelatorio(ctx, l);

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
            x.dataResultado.isValid() ? QVariant(x.dataResultado) : QVariant(), palavraResultado(x.resultado),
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
    // The record's printouts show the clinic's logo only when the
    // parameters ask for it on the record.
    if (inteiro(ctx.parametros, QStringLiteral("MOSTRAR_LOGOTIPO_FICHA_MEDICA")) != 1) {
        auto anterior = d.beforeObject;
        d.beforeObject = [anterior](zk::report::ObjectEvent& ev) {
            if (ev.object.name.startsWith(QLatin1String("Logotipo")))
                return;
            if (anterior)
                anterior(ev);
        };
    }
    return d;
}

void preparaModeloFicha(zk::report::Template& t, const Contexto& ctx)
{
    (void)ctx;
    if (t.name != QLatin1String("frRelatorioCabecalhoPadrao"))
        return;
    // posicionaCabecalhoPadrao: the stored header layout (CONFIGURA_CABECALHO)
    // places the objects here; until it is applied the header prints at the
    // template's own positions, which are the layout's defaults.
}

bool imprimeCabecalho(zk::data::Connection& c, Contexto& ctx)
{
    if (!Dialogos::protege([&] { releCabecalhoClinica(c, ctx, ctx.idEmpresa); }))
        return false;
    const EscolhaCabecalho e = escolheCabecalho(entradasCabecalho(ctx));
    if (e.modelo.isEmpty())
        return false;
    return Host::instancia().imprime(e.modelo, &ctx, e.titulo, !e.visualiza);
}

bool imprimeAnamnese(zk::data::Connection& c, Contexto& ctx)
{
    if (!Dialogos::protege([&] { releCabecalhoClinica(c, ctx, ctx.idEmpresa); }))
        return false;
    const QString modelo = VariantesInstalacao::ativaPara(23, inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE")))
        ? QStringLiteral("frRelatorioCabecalhoVariante23Anamnese")
        : QStringLiteral("frAnamnese");
    return Host::instancia().imprime(modelo, &ctx, kTituloAnamnese, false);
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
                ctx->editor.paraDemitidos = true;
            }))
            return;
        imprimeFichaMedica(dm->dbTolvane(), *ctx);
    });
}

} // namespace ImpressaoFicha
