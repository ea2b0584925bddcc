/*
 * Fits a report template to one record in two stages. Before printing, the plan, the stored
 * positions and the HabilitaDesabilita routines change the objects of the Template itself. While
 * it prints, the BeforePrint handlers receive one object at a time and set its picture or
 * visibility, or write flags into the shared "frdsFicha" row. Both stages find objects by exact
 * name, so renaming one in a template silently drops its treatment here. The pictures are decoded
 * beforehand by ImagensImpressao::de and handed to the handlers.
 */
#include "printing/ConfiguraLayoutAso.h"

#include "admin/ParametrosRegras.h"
#include "core/GeralPrecos.h"
#include "core/Variantes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Geral2Imagens.h"
#include "printing/MontagemImpressao.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ImpressaoFicha {

namespace {

using zk::report::ObjectDef;
using zk::report::ObjectEvent;
using zk::report::Template;

// Copies the first row into a map whose keys are in capitals, so lookups do not depend on the case
// the driver reports. An empty map means that no row was found, which ConfiguraCabecalhoPadrao
// takes as its signal to store a default one.
QVariantMap primeiraLinha(zk::data::Connection& c, const QString& sql)
{
    QVariantMap m;
    const auto rs = Sql::rows(c, sql);
    if (!rs.empty())
        for (int i = 0; i < rs.front().count(); ++i)
            m.insert(rs.front().fieldName(i).toUpper(), rs.front().value(i));
    return m;
}

QString n(const char* base, int i)
{
    return QString::fromLatin1(base) + QString::number(i);
}

void mostra(Template& t, std::initializer_list<const char*> objetos, bool visivel)
{
    for (const char* o : objetos)
        if (ObjectDef* d = t.object(QString::fromLatin1(o)))
            d->visible = visivel;
}

// The same objects on every copy page of the template ("Memo131",
// "Memo131_2", "Memo131_3").
void mostraNasVias(Template& t, std::initializer_list<const char*> objetos, bool visivel)
{
    mostra(t, objetos, visivel);
    for (const char* o : objetos)
        for (int via = 2; via <= 3; ++via)
            if (ObjectDef* d = t.object(QString::fromLatin1(o) + QStringLiteral("_%1").arg(via)))
                d->visible = visivel;
}

bool umDe(const QString& nome, std::initializer_list<const char*> nomes)
{
    for (const char* x : nomes)
        if (nome == QLatin1String(x))
            return true;
    return false;
}

// Sets fields of the record row ("frdsFicha") the check boxes read.
void defineFlags(zk::report::ReportData& d, const QVariantMap& flags)
{
    // The flags can be written only into a table held in memory. Another kind of data set, or a
    // table without its row 0, is left alone, and the boxes then keep whatever their fields
    // already give.
    auto* ficha = dynamic_cast<zk::report::MemoryTable*>(d.dataSet(QStringLiteral("frdsFicha")));
    if (!ficha || ficha->rowCount() == 0)
        return;
    for (auto it = flags.cbegin(); it != flags.cend(); ++it)
        if (ficha->hasField(it.key()))
            ficha->setValue(0, it.key(), it.value());
}

int idCliente(const Contexto& ctx)
{
    // A record without a client gives 0, and the variant tests are then asked about client 0.
    return inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE"));
}

} // namespace

void aplicaPlano(Template& t, const PlanoLayout& plano)
{
    aplicaPlano(t, plano.modelo(t.name));
}

void aplicaPlano(Template& t, const PlanoModelo& plano)
{
    // Relative moves read the design positions before anything moves.
    QHash<QString, double> lefts;
    // If A is to take the left of B, and the plan also moves B from 10 to 50, A lands at 10
    // whichever of the two the second loop visits first.
    for (auto it = plano.objetos.cbegin(); it != plano.objetos.cend(); ++it)
        if (!it->leftDe.isEmpty())
            if (const ObjectDef* ref = t.object(it->leftDe))
                lefts.insert(it.key(), ref->rect.left());
    for (auto it = plano.objetos.cbegin(); it != plano.objetos.cend(); ++it) {
        ObjectDef* o = t.object(it.key());
        if (!o)
            continue;
        const AjusteObjeto& a = *it;
        if (a.visivel)
            o->visible = *a.visivel;
        if (lefts.contains(it.key()))
            o->rect.moveLeft(lefts.value(it.key()));
        // Coming after the relative move, a fixed left wins when an entry has both.
        if (a.left)
            o->rect.moveLeft(*a.left);
        if (a.top)
            o->rect.moveTop(*a.top);
        if (a.largura)
            o->rect.setWidth(*a.largura);
        if (a.texto)
            o->text = *a.texto;
        // This comes last so that unbinding also clears a text set just above for the same object.
        if (a.desvincula) {
            o->text.clear();
            o->checked = false;
        }
    }
    // An empty name unlinks the child band, and the name of a band in this template replaces the
    // link. A name the template lacks keeps the present child, so no link is left pointing at
    // nothing.
    for (auto it = plano.filhas.cbegin(); it != plano.filhas.cend(); ++it)
        if (zk::report::BandDef* b = t.band(it.key()))
            b->child = it.value().isEmpty() || t.band(it.value()) ? it.value() : b->child;
}

void aplicaPosicoes(Template& t, const QVector<PosicaoObjeto>& posicoes)
{
    for (const PosicaoObjeto& p : posicoes) {
        ObjectDef* o = t.object(p.objeto);
        if (!o)
            continue;
        // Here p.left is the gap from the reference's right edge and p.top is not used: a
        // reference at 100 with width 30 and a gap of 5 puts the object at 135, on the reference's
        // top. The reference is read where it stands now, so its own entry must come earlier in
        // the list.
        if (!p.aDireitaDe.isEmpty()) {
            if (const ObjectDef* ref = t.object(p.aDireitaDe))
                o->rect.moveTo(ref->rect.left() + ref->rect.width() + p.left, ref->rect.top());
        } else
            o->rect.moveTo(p.left, p.top);
        if (p.visivel)
            o->visible = *p.visivel;
    }
}

QVariantMap linhaCabecalhoGravada(zk::data::Connection& c)
{
    return primeiraLinha(c, QStringLiteral("SELECT FIRST 1 * FROM CONFIGURA_CABECALHO ORDER BY ID_CABECALHO"));
}

QVariantMap linhaAsoEspecifico4Gravada(zk::data::Connection& c)
{
    return primeiraLinha(c, QStringLiteral("SELECT FIRST 1 * FROM CONFIGURA_ASO_ESPECIFICO_4 ORDER BY ID_ASO"));
}

void ConfiguraCabecalhoPadrao(Template& t, const Contexto& ctx, zk::data::Connection& c)
{
    QVariantMap linha = linhaCabecalhoGravada(c);
    if (linha.isEmpty()) {
        try {
            linha = ParametrosRegras::restauraLayout(c, ParametrosRegras::Layout::Cabecalho);
            // The keys are put in capitals so that a row just restored looks the same to
            // posicoesCabecalho as one read by linhaCabecalhoGravada.
            QVariantMap maiusculas;
            for (auto it = linha.cbegin(); it != linha.cend(); ++it)
                maiusculas.insert(it.key().toUpper(), it.value());
            linha = maiusculas;
        } catch (const zk::Error& e) {
            // A zk::Error stops here so that the printout goes on; the cleared row makes sure that
            // no half-converted values reach the positions.
            registraFalhaImpressao(t.name, e.fullText());
            linha.clear();
        }
    }
    const int cliente = idCliente(ctx);
    aplicaPosicoes(t,
        posicoesCabecalho(
            linha, Variantes::instalacao().ativa(V::V30, cliente), Variantes::instalacao().ativa(V::V31, cliente)));
}

void ConfiguraAsoEspecifico4(Template& t, const Contexto& ctx, zk::data::Connection& c)
{
    (void)ctx;
    aplicaPosicoes(t, posicoesAsoEspecifico4(linhaAsoEspecifico4Gravada(c)));
}

void HabilitaDesabilita4(Template& t, const Contexto& ctx, bool asoVariante23Modelo2)
{
    bool semResultadoOuNormal = false;
    // One exam is enough to turn this on: results "X" and "N" give true and hide the messages.
    // With no exams it stays false and the messages are shown.
    for (const ExameFicha& x : ctx.exames) {
        const QString r = x.resultado.trimmed();
        semResultadoOuNormal
            = semResultadoOuNormal || r.isEmpty() || r == QLatin1String("N") || r == QLatin1String("A");
    }
    const int cliente = idCliente(ctx);
    if (Variantes::instalacao().ativa(V::V34, cliente) && t.name == QLatin1String("frRelatorioAsoVariante34"))
        mostra(t, { "mMensagem", "mMensagem1", "mMensagem2" }, !semResultadoOuNormal);
    // The two layouts of V23 name their message objects differently, so the flag must agree with
    // the template loaded; when they disagree, neither branch changes anything.
    if (Variantes::instalacao().ativa(V::V23, cliente)) {
        if (asoVariante23Modelo2 && t.name == QLatin1String("frRelatorioAsoVariante23Modelo2"))
            mostra(t, { "mMensagem", "mMensagem1", "mMensagem2" }, !semResultadoOuNormal);
        else if (!asoVariante23Modelo2 && t.name == QLatin1String("frRelatorioAsoVariante23"))
            mostra(t, { "mMensagemExames1", "mMensagemExames2", "mMensagemExames3" }, !semResultadoOuNormal);
    }
}

void HabilitaDesabilita5(Template& t, const Contexto& ctx, bool asoVariante23Modelo2)
{
    const bool avulso = Geral2::IsSelAvulso(texto(ctx.cliente, QStringLiteral("RAZAO_SOCIAL")),
        texto(ctx.parametrosGerais, QStringLiteral("NOME_CLIENTE_SEM_CONTRATO")));
    // For other clients the lines keep the visibility the template or an earlier step gave them;
    // they are not switched on here.
    if (!avulso)
        return;
    const bool mostrar = inteiro(ctx.parametrosGerais, QStringLiteral("MOSTRAR_MED_COORD_AVULSO")) > 0;
    const int cliente = idCliente(ctx);
    if (Variantes::instalacao().ativa(V::V34, cliente) && t.name == QLatin1String("frRelatorioAsoVariante34"))
        mostraNasVias(t, { "Memo131", "Memo112", "Memo49" }, mostrar);
    if (Variantes::instalacao().ativa(V::V23, cliente)
        && t.name
            == (asoVariante23Modelo2 ? QLatin1String("frRelatorioAsoVariante23Modelo2")
                                     : QLatin1String("frRelatorioAsoVariante23")))
        mostraNasVias(t, { "Memo131", "Memo11", "Memo16" }, mostrar);
}

QString modeloAnamnese(const Contexto& ctx)
{
    // The same variant test and template name guard HabilitaDesabilita7, so a change to either
    // belongs in both places.
    return Variantes::instalacao().ativa(V::V23, idCliente(ctx))
        ? QStringLiteral("frRelatorioCabecalhoVariante23Anamnese")
        : QStringLiteral("frAnamnese");
}

void HabilitaDesabilita7(Template& t, const Contexto& ctx, bool mostrarGEAP)
{
    if (t.name == QLatin1String("frRelatorioCabecalhoVariante23Anamnese")
        && Variantes::instalacao().ativa(V::V23, idCliente(ctx)))
        mostra(t, { "mCodigoGEAP", "dCodigoGEAP", "mValidadeCarteira", "dValidadeCarteira" }, mostrarGEAP);
}

// Needs a context that is already complete. The two audiograms must have been put in by the
// caller, because carrega does not set them; QImage::fromData gives a null image for empty or
// unreadable bytes. For the QR code the editor's text wins, and GeraQRCode builds one only when
// that text is empty.
ImagensImpressao ImagensImpressao::de(const Contexto& ctx)
{
    ImagensImpressao i;
    i.logotipoClinica = Geral2::ShowJPG(ctx.logotipoClinica);
    i.logotipoCliente = Geral2::ShowJPG(ctx.logotipoCliente);
    i.assinaturaExaminador = Geral2::ShowJPG(ctx.assinaturaExaminador);
    i.assinaturaCoordenador = Geral2::ShowJPG(ctx.assinaturaCoordenador);
    i.audiogramaOD = QImage::fromData(ctx.audiogramaOD);
    i.audiogramaOE = QImage::fromData(ctx.audiogramaOE);
    // A code that cannot be built leaves the picture empty.
    const QString qr = ctx.editor.dadosQRCode.isEmpty() ? GeraQRCode(ctx) : ctx.editor.dadosQRCode;
    i.qrCode = Geral2::Gera_QRCode(qr);
    return i;
}

namespace {

// The comparison is case-sensitive and the spelling is uneven: "mPER13a" is matched, while
// "mPer13a" is not. New names must be copied exactly from the template.
bool marcaTipoExame(const QString& nome)
{
    static const QStringList nomes = { QStringLiteral("mAdm3a"), QStringLiteral("mRet3a"), QStringLiteral("mPer3a"),
        QStringLiteral("mMud3a"), QStringLiteral("mDem3a"), QStringLiteral("mAdm13a"), QStringLiteral("mRet13a"),
        QStringLiteral("mPER13a"), QStringLiteral("mMud13a"), QStringLiteral("mDem13a"), QStringLiteral("Check77"),
        QStringLiteral("Check78"), QStringLiteral("Check79"), QStringLiteral("Check80"), QStringLiteral("Check81"),
        QStringLiteral("cExame01"), QStringLiteral("cExame02"), QStringLiteral("cExame03"), QStringLiteral("cExame04"),
        QStringLiteral("cExame05"), QStringLiteral("mAdm"), QStringLiteral("mPer"), QStringLiteral("mMud"),
        QStringLiteral("mRet"), QStringLiteral("mDem") };
    return nomes.contains(nome);
}

bool marcaRiscoFicha(const QString& nome)
{
    static const QStringList nomes = { QStringLiteral("cQuimico"), QStringLiteral("cFisico"),
        QStringLiteral("cBiologico"), QStringLiteral("cErgonomico"), QStringLiteral("cAcidente"),
        QStringLiteral("cNaoHa"), QStringLiteral("ChFisico1"), QStringLiteral("ChFisico2"),
        QStringLiteral("ChQuimico1"), QStringLiteral("ChQuimico2"), QStringLiteral("chBiologico1"),
        QStringLiteral("chBiologico2"), QStringLiteral("chErgonomico1"), QStringLiteral("chErgonomico2"),
        QStringLiteral("chAcidente1"), QStringLiteral("chAcidente2") };
    return nomes.contains(nome);
}

bool marcaRiscoAso(const QString& nome)
{
    // The list is built on the first call and then reused. The prefixes give "cQuimico",
    // "ccQuimico" and "cccQuimico", and likewise "c3" to "ccc24"; the second group of loops adds
    // numbered names from "cQuimico1" to "cAusente3".
    static const QStringList nomes = [] {
        QStringList l;
        for (const char* p : { "c", "cc", "ccc" }) {
            for (const char* g : { "Quimico", "Fisico", "Biologico", "Ergonomico", "Acidente" })
                l << QString::fromLatin1(p) + QString::fromLatin1(g);
            for (const char* per : { "3", "6", "12", "24" })
                l << QString::fromLatin1(p) + QString::fromLatin1(per);
        }
        l << QStringLiteral("cNaoHa");
        for (const char* g : { "cQuimico", "cFisico", "cBiologico", "cErgonomico", "cAcidente", "cAusente" })
            for (int i = 1; i <= 3; ++i)
                l << n(g, i);
        return l;
    }();
    return nomes.contains(nome);
}

// Picture1 to Picture5 mark the exam types (ADMISSIONAL .. DEMISSIONAL) for
// which the PCMSO group requires the exam the band prints; 0 for another
// object.
int marcaTipoEscopo(const QString& nome)
{
    static const QStringList nomes = { QStringLiteral("Picture1"), QStringLiteral("Picture2"),
        QStringLiteral("Picture3"), QStringLiteral("Picture4"), QStringLiteral("Picture5") };
    // indexOf gives -1 for an unknown name, which becomes 0 and so reads as false in the handlers'
    // conditions; "Picture4" gives 3 + 1 = 4.
    return static_cast<int>(nomes.indexOf(nome)) + 1;
}

// Shown only on a row of an exam list whose exam the group requires for
// that type: outside an exam list there is no exam to mark.
void mostraTipoEscopo(ObjectEvent& ev, const Contexto& ctx, int marca)
{
    static const QHash<QString, QString> campoDoExame = { { QStringLiteral("FRDSEXAMES"), QStringLiteral("Codigo") },
        { QStringLiteral("FRDSFICHAMEDICAEXAMES"), QStringLiteral("Codigo") },
        { QStringLiteral("FRDSEXAMESEMDIA"), QStringLiteral("Codigo") },
        { QStringLiteral("FRDSEXAMESASOA4"), QStringLiteral("IdExame") } };
    // The data set name is raised to capitals to meet the keys above, so the case used in the
    // template does not matter.
    const QString campo = campoDoExame.value(ev.band.dataSet.toUpper());
    const QString exame = campo.isEmpty() ? QString() : ev.data.value(ev.band.dataSet, campo).toString().trimmed();
    const auto tipos = ctx.tiposEscopo.constFind(exame);
    // Visibility is set both ways, because the same object prints again for the next row and would
    // otherwise keep the last row's state. marca must be 1 to 5: it becomes index 0 to 4, so the 0
    // of marcaTipoEscopo must not get here.
    ev.object.visible = tipos != ctx.tiposEscopo.cend() && (*tipos)[marca - 1];
}

} // namespace

// The first branch that matches the name handles the object. A box of a group writes the flags of
// the whole group into the row, not just its own, so the result does not depend on which box
// prints first; repeating the write changes nothing.
void frRelatorioBeforePrint(ObjectEvent& ev, const Contexto& ctx, const ImagensImpressao& img)
{
    ObjectDef& o = ev.object;
    const QString& nome = o.name;
    if (umDe(nome, { "CheckVariante32_49", "CheckVariante32_50", "CheckVariante18_49", "CheckVariante18_50" })) {
        o.text.clear();
        o.checked = false;
    } else if (marcaRiscoFicha(nome))
        defineFlags(ev.data, marcasRisco(ctx.riscos));
    else if (marcaTipoExame(nome))
        defineFlags(ev.data, marcasTipoExame(tipoExameCodigo(ctx)));
    else if (umDe(nome, { "Check95", "Check96", "Check56", "Check57", "mM", "mF" }))
        defineFlags(ev.data, marcasSexo(texto(ctx.empregado, QStringLiteral("SEXO"))));
    else if (nome == QLatin1String("GraficoAudio1"))
        o.picture = img.audiogramaOD;
    else if (nome == QLatin1String("GraficoAudio2"))
        o.picture = img.audiogramaOE;
    else if (umDe(nome, { "Logotipo1", "Logotipo2", "Logotipo3", "Logotipo4" })) {
        // With any value but 1 the object is not touched, so a picture already in the template
        // would still print.
        if (inteiro(ctx.parametros, QStringLiteral("MOSTRAR_LOGOTIPO_FICHA_MEDICA")) == 1)
            o.picture = img.logotipoClinica;
    } else if (const int marca = marcaTipoEscopo(nome))
        mostraTipoEscopo(ev, ctx, marca);
}

void frRelatorioAsoBeforePrint(ObjectEvent& ev, const Contexto& ctx, const ImagensImpressao& img)
{
    ObjectDef& o = ev.object;
    const QString& nome = o.name;
    const int cliente = idCliente(ctx);
    const auto assinatura = [&](const QImage& imagem) {
        // No picture at all for a physician without a stored signature.
        o.visible = !imagem.isNull();
        o.picture = imagem;
    };
    if (umDe(nome,
            { "AsoA5ImgAssinauraMedExaminador1", "AsoA5ImgAssinauraMedExaminador2",
                "AsoA5ImgAssinauraMedExaminador3" })) {
        // Without V33 these objects are left as the template has them, while the names beginning
        // with "AssinaturaExaminador" get the signature in any installation.
        if (Variantes::instalacao().ativa(V::V33, cliente))
            assinatura(img.assinaturaExaminador);
    } else if (nome.startsWith(QLatin1String("AssinaturaExaminador")))
        assinatura(img.assinaturaExaminador);
    else if (umDe(nome, { "ImgSupDir1", "ImgSupDir2", "ImgSupDir3", "LC1", "LC2", "LC3" }))
        o.picture = img.logotipoCliente;
    else if (umDe(nome, { "AsoImgAssMedCoord1", "AsoImgAssMedCoord2", "AsoImgAssMedCoord3" })) {
        if (inteiro(ctx.parametrosGerais, QStringLiteral("TROCAR_ASS_MEDCOOD_P_IMAGEM")) > 0)
            assinatura(img.assinaturaCoordenador);
    } else if (marcaRiscoAso(nome)) {
        QVariantMap flags;
        if (Variantes::instalacao().ativa(V::V30, cliente))
            flags = marcasRisco(ctx.riscos);
        else {
            // Outside V30 the record's risks are not marked: the flags are built from an empty
            // list. They are still written, because the row is shared and keeps earlier values.
            // Under V34 an exam of type "4", the DEMISSIONAL of exameOcupacionalPadrao, then turns
            // Periodicidade03 on.
            flags = marcasRisco({});
            flags.insert(QStringLiteral("RiscoAusente"), false);
            if (Variantes::instalacao().ativa(V::V34, cliente) && texto(ctx.ficha, QStringLiteral("TIPO_EXAME")) == "4")
                flags.insert(QStringLiteral("Periodicidade03"), true);
        }
        defineFlags(ev.data, flags);
    } else if (umDe(nome, { "QRCode1", "QRCode2", "QRCode3" })) {
        // A picture gets the code drawn in memory (or nothing); a QR object
        // draws its own text. Either way an empty code prints nothing.
        if (o.kind == zk::report::ObjectKind::Picture)
            o.picture = img.qrCode;
        // The present visibility is kept in the test so that a code hidden by the plan stays
        // hidden. The assinatura helper works differently: it overrides what was set before.
        o.visible = o.visible && !img.qrCode.isNull();
    } else if (umDe(nome, { "Logotipo1", "Logotipo2", "Logotipo3", "Logotipo4" })) {
        if (inteiro(ctx.parametros, QStringLiteral("MOSTRAR_LOGOTIPO_NO_ASO")) == 1)
            o.picture = img.logotipoClinica;
    } else if (umDe(nome, { "mResultado1", "mResultado2", "mResultado3" }))
        o.visible = inteiro(ctx.parametrosGerais, QStringLiteral("MOSTRAR_RESULTADO_EXAMES_ASO")) >= 1;
    else if (nome == QLatin1String("GraficoAudio1"))
        o.picture = img.audiogramaOD;
    else if (nome == QLatin1String("GraficoAudio2"))
        o.picture = img.audiogramaOE;
    else if (const int marca = marcaTipoEscopo(nome))
        mostraTipoEscopo(ev, ctx, marca);
}

void frRelatorioAtestHomoBeforePrint(ObjectEvent& ev, const Contexto& ctx, const ImagensImpressao& img)
{
    // Other objects of these templates print unchanged. The switch is the logo parameter of the
    // ASO, not MOSTRAR_LOGOTIPO_FICHA_MEDICA.
    if (ev.object.name == QLatin1String("Logotipo1")
        && inteiro(ctx.parametros, QStringLiteral("MOSTRAR_LOGOTIPO_NO_ASO")) == 1)
        ev.object.picture = img.logotipoClinica;
}

} // namespace ImpressaoFicha
