#include "core/screens/Estilo.h"

#include "core/DMBase.h"
#include "platform/os/Folders.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace Geral {

namespace {

const QList<QPair<QString, QString>>& tabela()
{
    static const QList<QPair<QString, QString>> t = {
        {QStringLiteral("PADRAO"), QStringLiteral("2")},
        {QStringLiteral("FUNDO"), QStringLiteral("2")},
        {QStringLiteral("CONTROLE"), QStringLiteral("0")},
        {QStringLiteral("CorFundoManut"), QStringLiteral("$00A0724B")},
        {QStringLiteral("CorTituloFundo"), QStringLiteral("$00CC6633")},
        {QStringLiteral("CorTituloFonte"), QStringLiteral("$00FEFDFF")},
        {QStringLiteral("CorFixa"), QStringLiteral("8388608")},
        {QStringLiteral("CorFixaFonte"), QStringLiteral("65535")},
        {QStringLiteral("CorTituloGrupos"), QStringLiteral("16711680")},
        {QStringLiteral("CorFundoFormulario"), QStringLiteral("13343337")},
        {QStringLiteral("CorGridTituloFundo"), QStringLiteral("15392162")},
        {QStringLiteral("CorGridTituloFonte"), QStringLiteral("131586")},
        {QStringLiteral("CorGrid"), QStringLiteral("16777181")},
        {QStringLiteral("CorGridFonte"), QStringLiteral("131586")},
        {QStringLiteral("CorEdicaoFundo"), QStringLiteral("16777175")},
        {QStringLiteral("CorEdicaoFonte"), QStringLiteral("4210688")},
        {QStringLiteral("CorPage"), QStringLiteral("15919583")},
        {QStringLiteral("CorPageFundoTab"), QStringLiteral("14070174")},
        {QStringLiteral("CorBotao"), QStringLiteral("16777194")},
        {QStringLiteral("CorObrigatorio"), QStringLiteral("153")},
        {QStringLiteral("CorFonteFormulario"), QStringLiteral("0")},
        {QStringLiteral("CorBarraFerramenta"), QStringLiteral("8388608")},
    };
    return t;
}

EsquemaCores& esquema()
{
    static EsquemaCores e = [] {
        EsquemaCores x;
        for (const auto& [k, v] : tabela())
            x.valores.insert(k, v);
        return x;
    }();
    return e;
}

QString css(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

int tagDe(const QWidget* w)
{
    return w->property("tag").toInt();
}

// The role a widget takes from its kind, name and tag; empty for none.
QString papel(QWidget* w)
{
    const QString nome = w->objectName();
    const int tag = tagDe(w);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        Q_UNUSED(l);
        if (nome == u"LabelClqueGrade")
            return {};
        if (tag == 1)
            return QStringLiteral("obrigatorio");
        static const QStringList titulos = {QStringLiteral("lInicio"), QStringLiteral("lFim"), QStringLiteral("lVelmora"),
                                            QStringLiteral("lVersao")};
        if (titulos.contains(nome))
            return QStringLiteral("titulo");
        if (nome.startsWith(u"Fixo"))
            return {};
        // Qt leaves designer labels unnamed or "label..."; both are field captions.
        if (nome.isEmpty() || nome.startsWith(u"Label") || nome.startsWith(u"label") || nome.startsWith(u"qt_"))
            return QStringLiteral("texto");
        return QStringLiteral("fixo");
    }
    if (qobject_cast<QLineEdit*>(w)) {
        if (nome == u"edtServer" || nome == u"edtDatabase")
            return {};
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
            return {};
        return tag == 1 ? QStringLiteral("fixo") : QStringLiteral("edicao");
    }
    if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return (tag == 1 || tag == 50) ? QStringLiteral("fixo") : QStringLiteral("edicao");
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return tag == 1 ? QStringLiteral("fixo") : QStringLiteral("edicao");
    if (qobject_cast<QGroupBox*>(w))
        return tag == 1 ? QStringLiteral("grupoObrigatorio") : QStringLiteral("grupo");
    if (qobject_cast<QListWidget*>(w))
        return QStringLiteral("lista");
    if (qobject_cast<QTreeView*>(w))
        return QStringLiteral("edicao");
    if (qobject_cast<QTableView*>(w))
        return QStringLiteral("grade");
    if (qobject_cast<QScrollArea*>(w))
        return QStringLiteral("rolagem");
    if (qobject_cast<QProgressBar*>(w))
        return tag == 1 ? QStringLiteral("progressoMarinho") : QStringLiteral("progresso");
    if (qobject_cast<QFrame*>(w) && !qobject_cast<QAbstractItemView*>(w) && w->metaObject() == &QFrame::staticMetaObject) {
        if (tag == 2)
            return QStringLiteral("fixo");
        if (nome == u"pTituloArvore")
            return QStringLiteral("tituloArvore");
        if (nome == u"pImagem")
            return QStringLiteral("fixo");
        return QStringLiteral("painel");
    }
    return {};
}

} // namespace

QString EsquemaCores::texto(const QString& chave) const
{
    return valores.value(chave, PadraoCor(chave));
}

QColor EsquemaCores::cor(const QString& chave) const
{
    bool ok = false;
    const QColor c = CorBGR(texto(chave), &ok);
    return ok ? c : CorBGR(PadraoCor(chave));
}

const QStringList& ChavesCores()
{
    static const QStringList t = [] {
        QStringList r;
        for (const auto& [k, v] : tabela())
            r << k;
        return r;
    }();
    return t;
}

QString PadraoCor(const QString& chave)
{
    for (const auto& [k, v] : tabela())
        if (k == chave)
            return v;
    return {};
}

QColor CorBGR(const QString& texto, bool* ok)
{
    const QString t = texto.trimmed();
    bool conv = false;
    qlonglong v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toLongLong(&conv, 16);
    else
        v = t.toLongLong(&conv, 10);
    conv = conv && v >= 0 && v <= 0xFFFFFFFFLL;
    if (ok)
        *ok = conv;
    if (!conv)
        return QColor(0, 0, 0);
    const auto u = static_cast<quint32>(v);
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

QString TextoBGR(const QColor& cor)
{
    const quint32 v = quint32(cor.red()) | (quint32(cor.green()) << 8) | (quint32(cor.blue()) << 16);
    return QString::number(v);
}

QString ArquivoIniUsuario()
{
    QString pasta;
    if (TDMBase* dm = TDMBase::instancia())
        pasta = dm->DirMeusDocumentosVelmorawork;
    if (pasta.isEmpty())
        pasta = zk::os::userFolder();
    return ArquivoIniUsuario(pasta);
}

QString ArquivoIniUsuario(const QString& pastaUsuario)
{
    return QDir(pastaUsuario).filePath(QStringLiteral("VelmoraWork.INI"));
}

const EsquemaCores& LeCores(const QString& arquivoIni)
{
    const QString arquivo = arquivoIni.isEmpty() ? ArquivoIniUsuario() : arquivoIni;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QSettings ini(arquivo, QSettings::IniFormat);
    EsquemaCores& e = esquema();
    for (const auto& [k, padrao] : tabela())
        e.valores.insert(k, ini.value(QStringLiteral("Cores/") + k, padrao).toString());
    if (e.texto(QStringLiteral("CONTROLE")) == u"0") {
        ini.setValue(QStringLiteral("Cores/CONTROLE"), QStringLiteral("1"));
        ini.setValue(QStringLiteral("Cores/FUNDO"), QStringLiteral("2"));
        for (const auto& [k, padrao] : tabela()) {
            if (k == u"PADRAO" || k == u"FUNDO" || k == u"CONTROLE" || k == u"CorFonteFormulario")
                continue;
            ini.setValue(QStringLiteral("Cores/") + k, e.valores.value(k));
        }
        ini.sync();
    }
    return e;
}

const EsquemaCores& Cores()
{
    return esquema();
}

void DefineValorCor(const QString& chave, const QString& valor)
{
    esquema().valores.insert(chave, valor);
}

QString FolhaEstilo(const EsquemaCores& c, bool principal)
{
    const QString fixoF = css(c.cor(QStringLiteral("CorFixa")));
    const QString fixoT = css(c.cor(QStringLiteral("CorFixaFonte")));
    const QString edF = css(c.cor(QStringLiteral("CorEdicaoFundo")));
    const QString edT = css(c.cor(QStringLiteral("CorEdicaoFonte")));
    const QString form = css(c.cor(QStringLiteral("CorFundoFormulario")));
    const QString formT = css(c.cor(QStringLiteral("CorFonteFormulario")));
    const QString tit = css(c.cor(QStringLiteral("CorTituloFundo")));
    const QString titT = css(c.cor(QStringLiteral("CorTituloFonte")));
    const QString grupos = css(c.cor(QStringLiteral("CorTituloGrupos")));
    const QString obrig = css(c.cor(QStringLiteral("CorObrigatorio")));
    const QString botao = css(c.cor(QStringLiteral("CorBotao")));
    const QString gradeTitF = css(c.cor(QStringLiteral("CorGridTituloFundo")));
    const QString gradeTitT = css(c.cor(QStringLiteral("CorGridTituloFonte")));
    const QString grade = css(c.cor(QStringLiteral("CorGrid")));
    const QString selecao = css(Geral2::EscureceCor(c.cor(QStringLiteral("CorEdicaoFundo")), 30));

    QString s;
    if (!principal)
        s += QStringLiteral("QDialog, QWidget[zkForm=\"true\"] { background-color: %1; }\n").arg(tit);
    s += QStringLiteral(
             "*[zkPapel=\"painel\"] { background-color: %1; color: %2; }\n"
             "*[zkPapel=\"fixo\"] { background-color: %3; color: %4; }\n"
             "QLabel[zkPapel=\"fixo\"] { font-family: Calibri; font-weight: bold; }\n"
             "QLabel[zkPapel=\"texto\"] { color: %2; background: transparent; }\n"
             "QLabel[zkPapel=\"obrigatorio\"] { color: %5; background: transparent; }\n"
             "QLabel[zkPapel=\"titulo\"] { color: %6; background-color: %7; font-family: Calibri; font-weight: bold; }\n"
             "*[zkPapel=\"edicao\"] { background-color: %8; color: %9; }\n"
             "*[zkPapel=\"lista\"] { background-color: %8; }\n")
             .arg(form, formT, fixoF, fixoT, obrig, titT, tit, edF, edT);
    s += QStringLiteral(
             "QGroupBox[zkPapel=\"grupo\"] { color: %1; }\n"
             "QGroupBox[zkPapel=\"grupoObrigatorio\"] { color: %2; }\n"
             "QGroupBox[zkPapel=\"grupo\"] QLabel, QGroupBox[zkPapel=\"grupoObrigatorio\"] QLabel { color: %3; }\n"
             "*[zkPapel=\"tituloArvore\"] { background-color: %4; color: %5; }\n"
             "*[zkPapel=\"grade\"] { background-color: white; color: black; border: none; "
             "selection-background-color: %6; selection-color: %7; }\n"
             "QHeaderView::section { background-color: white; color: black; }\n"
             "*[zkPapel=\"rolagem\"] { background-color: %8; }\n")
             .arg(grupos, obrig, formT, gradeTitF, gradeTitT, selecao, edT, grade);
    s += QStringLiteral(
             "QProgressBar[zkPapel=\"progresso\"] { background-color: %1; }\n"
             "QProgressBar[zkPapel=\"progresso\"]::chunk { background-color: %1; }\n"
             "QProgressBar[zkPapel=\"progressoMarinho\"] { background-color: white; }\n"
             "QProgressBar[zkPapel=\"progressoMarinho\"]::chunk { background-color: #000080; }\n"
             "QToolButton { background-color: %2; }\n"
             "QTabWidget::pane { background-color: white; }\n"
             "QTabBar::tab { background-color: %1; color: %3; padding: 4px 10px; min-height: 22px; }\n"
             "QTabBar::tab:selected { background-color: %4; color: palette(window-text); font-weight: bold; }\n"
             "QTabBar::tab:disabled { color: %3; }\n"
             "*[zkPlano=\"true\"] { border: 1px solid %5; }\n")
             .arg(form, botao, formT, fixoF, css(Geral2::EscureceCor(c.cor(QStringLiteral("CorEdicaoFundo")), 90)));
    return s;
}

void CriaFundo(QWidget* form)
{
    if (!form)
        return;
    const QString nome = form->objectName();
    if (nome == u"frmSenha" || nome == u"frmAlerta" || nome == u"frmParametros")
        form->setWindowFlag(Qt::FramelessWindowHint, true);
    const EsquemaCores& cores = LeCores();
    const bool principal = nome == u"frmPrincipal";
    if (!principal) {
        form->setProperty("zkForm", true);
        const int borda = nome == u"frmAlerta" ? 3 : 5;
        if (QLayout* l = form->layout())
            l->setContentsMargins(borda, borda, borda, borda);
        form->resize(form->width(), form->height() + 30);
        if (QScreen* tela = QGuiApplication::primaryScreen()) {
            const QRect r = tela->availableGeometry();
            form->move(r.center() - QPoint(form->width() / 2, form->height() / 2));
        }
    }
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString p = papel(w);
        if (!p.isEmpty())
            w->setProperty("zkPapel", p);
        if (w->objectName() == u"imgChave") {
            if (auto* l = qobject_cast<QLabel*>(w)) {
                bool ok = false;
                int fundo = cores.texto(QStringLiteral("FUNDO")).toInt(&ok);
                if (!ok || fundo < 0 || fundo > 11)
                    fundo = 2;
                l->setPixmap(AmostraModelo(fundo == 0 ? 1 : fundo));
            }
        }
    }
    form->setStyleSheet(FolhaEstilo(cores, principal));
    form->update();
}

void Retira3D(QWidget* form)
{
    if (!form)
        return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QGroupBox*>(w)) {
            if (qobject_cast<QLineEdit*>(w) && w->parentWidget()
                && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
                continue;
            if (!w->property("zkPlano").toBool()) {
                w->setProperty("zkPlano", true);
                w->style()->unpolish(w);
                w->style()->polish(w);
            }
        }
    }
}

QWidget* ProcuraComponente(QWidget* form, const QString& nome)
{
    if (!form)
        return nullptr;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

QString ArquivoModelo(int numero, const QString& pastaPrograma)
{
    const QString pasta = pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma;
    return QDir(pasta).filePath(QStringLiteral("Padroes/Modelo%1.zvk").arg(numero, 3, 10, QLatin1Char('0')));
}

QPixmap AmostraModelo(int numero, const QString& pastaPrograma)
{
    QPixmap pm(133, 94);
    pm.fill(Qt::lightGray);
    const QString arquivo = ArquivoModelo(numero, pastaPrograma);
    if (!QFile::exists(arquivo))
        return pm;
    const QSettings ini(arquivo, QSettings::IniFormat);
    EsquemaCores c;
    for (const auto& [k, padrao] : tabela())
        c.valores.insert(k, ini.value(QStringLiteral("Cores/") + k, padrao).toString());
    QPainter p(&pm);
    p.fillRect(pm.rect(), c.cor(QStringLiteral("CorTituloFundo")));
    p.fillRect(QRect(5, 18, 123, 71), c.cor(QStringLiteral("CorFundoFormulario")));
    p.fillRect(QRect(12, 26, 50, 14), c.cor(QStringLiteral("CorFixa")));
    p.fillRect(QRect(12, 48, 108, 14), c.cor(QStringLiteral("CorEdicaoFundo")));
    p.fillRect(QRect(12, 70, 60, 12), c.cor(QStringLiteral("CorBotao")));
    p.setPen(c.cor(QStringLiteral("CorTituloFonte")));
    p.drawText(QRect(6, 2, 121, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zorvik"));
    p.setPen(c.cor(QStringLiteral("CorFixaFonte")));
    p.drawText(QRect(14, 26, 46, 14), Qt::AlignCenter, QStringLiteral("Abc"));
    p.setPen(c.cor(QStringLiteral("CorEdicaoFonte")));
    p.drawText(QRect(14, 48, 104, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Abc 123"));
    return pm;
}

} // namespace Geral

namespace Geral2 {

QColor EscureceCor(const QColor& cor, int quantidade)
{
    const QColor c = cor.toRgb();
    return QColor(qMax(0, c.red() - quantidade), qMax(0, c.green() - quantidade), qMax(0, c.blue() - quantidade));
}

} // namespace Geral2
