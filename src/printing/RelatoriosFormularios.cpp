/*
 * Prepares the forms that are printed without a saved record. Each form function fills a Preparado
 * with a template name, datasets, variables and drawing handlers, and monta then loads the
 * template and builds the report over that data. The handlers run only inside monta, after the
 * form function has returned, so they capture what they need by value. Templates find datasets,
 * fields and variables by name, so a name changed here must change in the template too.
 */
#include "printing/RelatoriosFormularios.h"

#include "core/GeralDatas.h"
#include "core/Variantes.h"
#include "platform/report/DataSource.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/Template.h"
#include "printing/AtestadoFono.h"

#include <QSet>

// Stays outside the namespaces because Q_INIT_RESOURCE declares the init function where it is
// used; inside a namespace it would refer to a function that does not exist and fail to link.
static void carregaRecursosFormularios()
{
    Q_INIT_RESOURCE(formularios);
}

namespace FormulariosAvulsos {

namespace S = SelecaoEmpregados;

void carregaModelos()
{
    // A function-local static runs its initialiser once, even with several threads, so later calls
    // do nothing. The comma operator turns the void call into true.
    static const bool carregados = (carregaRecursosFormularios(), true);
    (void)carregados;
}

void defineVariaveis(zk::report::ReportData& d, const QHash<QString, QVariant>& v)
{
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        d.setVariable(it.key(), it.value());
}

void defineImagens(zk::report::ReportData& d, const Imagens& imagens)
{
    // Decoded once here, not for each object, and captured by value, so `imagens` need not outlive
    // this call. An empty blob skips the decoder and gives a null image.
    const QImage logo = imagens.logotipo.isEmpty() ? QImage() : Geral2::ShowJPG(imagens.logotipo);
    const QImage marca = imagens.marcaDagua.isEmpty() ? QImage() : Geral2::ShowJPG(imagens.marcaDagua);
    // Taken before the assignment below replaces it; otherwise the earlier handler would be lost.
    auto seguinte = d.beforeObject;
    d.beforeObject = [logo, marca, seguinte](zk::report::ObjectEvent& ev) {
        const QString& n = ev.object.name;
        // Matched by prefix, so Logotipo1 and Logotipo2 in one template both get the logo. A null
        // image is assigned too, replacing the picture the template had.
        if (n.startsWith(QLatin1String("Logotipo")))
            ev.object.picture = logo;
        else if (n.startsWith(QLatin1String("MarcaDagua")))
            ev.object.picture = marca;
        if (seguinte)
            seguinte(ev);
    };
}

std::shared_ptr<zk::report::MemoryTable> copiasNumeradas(int n)
{
    auto copias = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Copia") });
    for (int i = 1; i <= n; ++i)
        copias->appendRow({ i });
    return copias;
}

zk::report::PreparedReport monta(const QString& modelo, zk::report::ReportData& d)
{
    // Has to come before the load, since this call is what makes the shipped templates known to
    // the engine.
    carregaModelos();
    const zk::report::Template t = zk::report::Template::load(modelo);
    return zk::report::build(t, d);
}

zk::report::PreparedReport monta(Preparado& p)
{
    return monta(p.modelo, p.dados);
}

Preparado asoBranco(const Clinica& clinica, int copias)
{
    Preparado p;
    zk::report::ReportData& d = p.dados;
    // One row per print: the two copies side by side, then the third.
    d.addDataSet(QStringLiteral("mdCopias"), copiasNumeradas(copias));
    defineVariaveis(d, variaveisAsoBranco(clinica));
    defineImagens(d, imagens(clinica, Formulario::AsoBranco));
    const bool tresVias = ImpressaoFicha::inteiro(clinica.parametrosGerais, QStringLiteral("EMITIR_ASO_3_VIAS")) != 0;
    // Runs later, from monta, hence the copy of tresVias. The child is set in both cases: with the
    // parameter at 0 its name becomes empty and is not left as it was.
    d.beforeBand = [tresVias](zk::report::BandEvent& ev) {
        if (ev.band.name == QLatin1String("dmAsoGrafico"))
            ev.child = tresVias ? QStringLiteral("f3Vias") : QString();
    };
    p.modelo
        = Variantes::instalacao().ativa(V::V30) ? QStringLiteral("frRelAsoBranco1") : QStringLiteral("frRelAsoBranco");
    return p;
}

// The Grafica branch repeats the sheet through mdRelatorio and returns early. The other model
// prints one row per topic and does not use `copias`.
Preparado fichaBranco(const Clinica& clinica, int copias, ModeloFicha modelo)
{
    Preparado p;
    zk::report::ReportData& d = p.dados;
    if (modelo == ModeloFicha::Grafica) {
        d.addDataSet(QStringLiteral("mdRelatorio"), copiasNumeradas(copias));
        defineVariaveis(d, variaveisFichaBranco(clinica, ModeloFicha::Grafica));
        // The next assignment wraps this picture handler: its capture copies d.beforeObject before
        // the new value is stored, so both run for each object. Without that copy the logo and
        // watermark would be lost.
        defineImagens(d, imagens(clinica, Formulario::FichaGrafica));
        // Every answer of the blank form prints unticked.
        d.beforeObject = [imagens = d.beforeObject](zk::report::ObjectEvent& ev) {
            if (ev.object.kind == zk::report::ObjectKind::CheckBox) {
                ev.object.checked = false;
                ev.object.text.clear();
            }
            if (imagens)
                imagens(ev);
        };
        p.modelo = QStringLiteral("frRelFichaMedicaBranco");
        return p;
    }
    auto topicos
        = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Campo0"), QStringLiteral("Campo1") });
    const QStringList& t = topicosAnamnese();
    for (int i = 0; i < t.size(); ++i)
        topicos->appendRow({ i + 1, t.at(i) });
    d.addDataSet(QStringLiteral("mdAnamnese"), topicos);
    defineVariaveis(d, variaveisFichaBranco(clinica, ModeloFicha::Padrao));
    defineImagens(d, imagens(clinica, Formulario::FichaPadrao));
    p.modelo = QStringLiteral("frRelFichaMedicaBrancoPadrao");
    return p;
}

Preparado encaminhamentoBranco(const Clinica& clinica, int copias, const QString& razaoSocialEmpresa)
{
    Preparado p;
    // The rows serve only to repeat the form: three copies give three rows holding the same ".".
    auto formularios = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Lancamento") });
    for (int i = 0; i < copias; ++i)
        formularios->appendRow({ QStringLiteral(".") });
    p.dados.addDataSet(QStringLiteral("mdRelatorio"), formularios);
    defineVariaveis(p.dados, variaveisEncaminhamento(clinica, razaoSocialEmpresa));
    p.modelo = QStringLiteral("frRelEncaminhamento");
    return p;
}

Preparado atestadoFono(zk::data::Connection& c, const Clinica& clinica, const QVector<S::Empregado>& escolhidos,
    int idFonoaudiologo, const QDate& emissao, int validade)
{
    Preparado p;
    defineVariaveis(p.dados, AtestadoFono::variaveis(c, clinica, idFonoaudiologo, emissao, validade));
    defineImagens(p.dados, imagens(clinica, Formulario::AtestadoFono));
    auto t = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("IdEmpregado"),
        QStringLiteral("Nome"), QStringLiteral("NomeFuncao"), QStringLiteral("NomeSetor"), QStringLiteral("NomeCli") });
    for (const S::Empregado& e : escolhidos)
        t->appendRow({ e.idEmpregado, e.nome, e.nomeFuncao, e.nomeSetor, e.nomeCli });
    p.dados.addDataSet(QStringLiteral("frxDbAtestado"), t);
    p.modelo = QStringLiteral("frxAtestadoFono");
    return p;
}

// Flattens each printout into two tables that share IdFicha. The identification is repeated on
// each section's row; a printout without sections adds nothing to mdAnamnese, but its exams still
// reach qExames.
Preparado anamnese(const Clinica& clinica, const QVector<Anamnese::Impressao>& impressoes)
{
    Preparado p;
    zk::report::ReportData& d = p.dados;
    // Rows are filled by position, so these names and the values in appendRow below must keep the
    // same order and count.
    auto secoes = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Campo0"),
        QStringLiteral("Campo1"), QStringLiteral("Campo2"), QStringLiteral("IdFicha"), QStringLiteral("IdCliente"),
        QStringLiteral("IdEmpregado"), QStringLiteral("Nome"), QStringLiteral("NomeFuncao"),
        QStringLiteral("NomeSetor"), QStringLiteral("NomeCli"), QStringLiteral("DataNascimento"),
        QStringLiteral("Idade"), QStringLiteral("Documento"), QStringLiteral("Natural"), QStringLiteral("Telefone"),
        QStringLiteral("Sexo"), QStringLiteral("EstadoCivil"), QStringLiteral("Mae"), QStringLiteral("Escolaridade"),
        QStringLiteral("DataExame"), QStringLiteral("Peso"), QStringLiteral("Altura"), QStringLiteral("PA"),
        QStringLiteral("FC"), QStringLiteral("IMC"), QStringLiteral("MedicoExaminador") });
    auto exames = std::make_shared<zk::report::MemoryTable>(QStringList {
        QStringLiteral("IdFicha"), QStringLiteral("Descricao"), QStringLiteral("Data"), QStringLiteral("Resultado") });
    for (const Anamnese::Impressao& a : impressoes) {
        const Anamnese::Identificacao& i = a.identificacao;
        // Age on the day of the exam, not of printing. It is null when either date is missing, so
        // that an unknown age does not read as 0.
        const QVariant idade = i.dataNascimento.isValid() && i.dataExame.isValid()
            ? QVariant(Geral::CalculaIdadeAnos(i.dataExame, i.dataNascimento))
            : QVariant();
        // 12 and 8 give "12x8". The text is blank only when both are null; with just the second
        // one null it is "12x".
        const QString pa
            = i.paX.isNull() && i.paY.isNull() ? QString() : i.paX.toString() + QLatin1Char('x') + i.paY.toString();
        for (const Anamnese::Secao& s : a.secoes)
            secoes->appendRow({ s.ordem, s.titulo, s.texto, a.idFicha, a.idCliente, a.idEmpregado, i.nome, i.nomeFuncao,
                i.nomeSetor, i.nomeCli, i.dataNascimento.isValid() ? QVariant(i.dataNascimento) : QVariant(), idade,
                i.documento, i.natural, i.telefone, i.sexo, i.estadoCivil, i.mae, QString(),
                i.dataExame.isValid() ? QVariant(i.dataExame) : QVariant(), i.peso, i.altura, pa, i.fc, i.imc,
                i.medicoExaminador });
        for (const Anamnese::LinhaExame& x : a.exames)
            exames->appendRow(
                { a.idFicha, x.descricao, x.data.isValid() ? QVariant(x.data) : QVariant(), x.resultado });
    }
    d.addDataSet(QStringLiteral("mdAnamnese"), secoes);
    d.addDataSet(QStringLiteral("qExames"), exames);
    defineVariaveis(d, variaveisFichaBranco(clinica, ModeloFicha::Padrao));
    defineImagens(d, imagens(clinica, Formulario::FichaPadrao));
    p.modelo = kModeloAnamnese;
    return p;
}

Preparado fichaPreenchida(
    const Clinica& clinica, const QVector<FichaPreenchida::Folha>& folhas, const CabecalhoFichaPreenchida& cab)
{
    Preparado p;
    zk::report::ReportData& d = p.dados;
    auto ficha = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("IdEmpregado"),
        QStringLiteral("Nome"), QStringLiteral("Masculino"), QStringLiteral("Feminino"), QStringLiteral("IdEscopo"),
        QStringLiteral("Funcao"), QStringLiteral("Setor"), QStringLiteral("RG_CTPS"), QStringLiteral("Natural"),
        QStringLiteral("Mae"), QStringLiteral("Data_Nascimento"), QStringLiteral("Idade") });
    auto riscos = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("IdEscopo"), QStringLiteral("DESCRICAO") });
    // Groups whose agents are already in `riscos`. Two sheets with idEscopo 7 and three agents
    // give three rows, not six.
    QSet<int> grupos;
    for (const FichaPreenchida::Folha& f : folhas) {
        const S::Empregado& e = f.empregado.e;
        // The sex boxes are 1 or 0, and both are 0 when the stored value is neither M nor F. A
        // null age is written as 0.
        ficha->appendRow(
            { e.idEmpregado, e.nome, e.sexo == QLatin1String("M") ? 1 : 0, e.sexo == QLatin1String("F") ? 1 : 0,
                f.idEscopo, e.nomeFuncao, e.nomeSetor, f.empregado.rgCtps, f.empregado.natural, e.mae,
                e.dataNascimento.isValid() ? e.dataNascimento.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                f.empregado.idade.isNull() ? 0 : f.empregado.idade.toInt() });
        // An id of 0 or less gets no risk rows. The agents are taken from the first sheet of each
        // group; later sheets with the same id add none.
        if (f.idEscopo > 0 && !grupos.contains(f.idEscopo)) {
            grupos.insert(f.idEscopo);
            for (const QString& a : f.agentes)
                riscos->appendRow({ f.idEscopo, a });
        }
    }
    d.addDataSet(QStringLiteral("frdsFicha"), ficha);
    d.addDataSet(QStringLiteral("frdsRiscos"), riscos);
    auto v = variaveisFichaBranco(clinica, ModeloFicha::Grafica);
    v.insert(QStringLiteral("Cliente"), cab.cliente);
    v.insert(QStringLiteral("Tipo_Exame"), cab.tipoExame);
    v.insert(QStringLiteral("Data_Exame"),
        cab.dataExame.isValid() ? cab.dataExame.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    v.insert(QStringLiteral("MedicoExaminador"), cab.medicoExaminador);
    // Not inserted when empty, so a value that came with the blank sheet's variables stays.
    if (!cab.local.isEmpty())
        v.insert(QStringLiteral("Local"), cab.local);
    defineVariaveis(d, v);
    defineImagens(d, imagens(clinica, Formulario::FichaPadrao));
    p.modelo = QStringLiteral("frRelFichaMedicaPreenchida");
    return p;
}

} // namespace FormulariosAvulsos
