/*
 * Takes an employee's photo from a camera, or from an image file when no camera was found, and
 * shows the older stored photo enlarged. Both sources end in aoCapturar(), which crops the picture
 * by the three sliders, encodes it as JPEG, keeps the bytes in m_foto and accepts the dialog. With
 * a camera, seleciona() asks for a frame that comes back through a signal; with a file, it passes
 * the loaded image on directly. The source is settled in the constructor by m_semCamera, and the
 * first show starts the camera remembered in the INI file.
 */
#include "registry/employees/screens/EmpregadoFoto.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/os/IniFile.h"
#include "registry/employees/FotoEmpregado.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace cam = zk::camera;

namespace {

const QString kSecao = QStringLiteral("VideoCaptureDevice");
const QString kChave = QStringLiteral("VD_DEVICE");
// Shared by three failures: a camera capture, an image file that gives no picture, and an empty
// JPEG result.
const QString kErroLeitura = QStringLiteral("Ocorream erros la leitura da imagem");
const QString kSemCamera = QStringLiteral(
    "Nenhuma câmera de vídeo encontrada.\nEscolha um arquivo de imagem (JPEG, PNG ou BMP) para a foto.");

// The range is set before the value because Qt clamps a value to the range in force. A page step
// is ten single steps: the centre sliders, with a step of 1, move 10 of their 100 per page.
QSlider* deslizante(QWidget* pai, const QString& nome, int min, int max, int passo, int valor)
{
    auto* s = new QSlider(Qt::Horizontal, pai);
    s->setObjectName(nome);
    s->setRange(min, max);
    s->setSingleStep(passo);
    s->setPageStep(passo * 10);
    s->setValue(valor);
    return s;
}

} // namespace

TfrmEmpregadoFoto::TfrmEmpregadoFoto(QWidget* parent, const QString& arquivoIni)
    : QDialog(parent)
    , m_camera(cam::create())
    , m_ini(arquivoIni.isEmpty() ? Geral::ArquivoIniUsuario() : arquivoIni)
{
    setObjectName(QStringLiteral("frmEmpregadoFoto"));
    setWindowTitle(QStringLiteral("Captura de Foto"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("video source = video capture device"), this);
    auto* gl = new QVBoxLayout(grupo);
    cboVideoDevices = new QComboBox(grupo);
    cboVideoDevices->setObjectName(QStringLiteral("cboVideoDevices"));
    cboVideoDevices->setPlaceholderText(QStringLiteral("SELECT FIRST A VIDEO CAPTURE DEVICE"));
    cboVideoDevices->setMinimumContentsLength(36);
    cboVideoDevices->addItems(m_camera->devices());
    // Filling an empty box makes its first item current; -1 undoes that, so the placeholder shows
    // and no camera counts as chosen.
    cboVideoDevices->setCurrentIndex(-1);
    gl->addWidget(cboVideoDevices);
    v->addWidget(grupo);

    m_semCamera = cboVideoDevices->count() == 0;
    VideoGrabber = m_camera->createView(this);
    VideoGrabber->setObjectName(QStringLiteral("VideoGrabber"));
    VideoGrabber->setFixedSize(cam::kFrameSize);
    lArquivo = new QLabel(this);
    lArquivo->setObjectName(QStringLiteral("lArquivo"));
    lArquivo->setFixedSize(cam::kFrameSize);
    lArquivo->setAlignment(Qt::AlignCenter);
    lArquivo->setFrameShape(QFrame::Box);
    v->addWidget(VideoGrabber, 0, Qt::AlignHCenter);
    v->addWidget(lArquivo, 0, Qt::AlignHCenter);
    // One of the two pictures is shown, the other hidden; both have the frame's size, so the
    // window looks alike with and without a camera.
    VideoGrabber->setVisible(!m_semCamera);
    lArquivo->setVisible(m_semCamera);

    auto* g = new QGridLayout;
    slZoom = deslizante(this, QStringLiteral("slZoom"), cam::kZoomMin, cam::kZoomMax, cam::kZoomStep, cam::kZoomMin);
    slCentroX = deslizante(this, QStringLiteral("slCentroX"), 0, 100, 1, 50);
    slCentroY = deslizante(this, QStringLiteral("slCentroY"), 0, 100, 1, 50);
    const QList<QPair<QString, QSlider*>> linhas = { { QStringLiteral("ZOOM:"), slZoom },
        { QStringLiteral("zoom center X:"), slCentroX }, { QStringLiteral("Y:"), slCentroY } };
    for (int i = 0; i < linhas.size(); ++i) {
        auto* l = new QLabel(linhas[i].first, this);
        l->setBuddy(linhas[i].second);
        g->addWidget(l, i, 0);
        g->addWidget(linhas[i].second, i, 1);
    }
    v->addLayout(g);

    auto* b = new QHBoxLayout;
    bbArquivo = new QPushButton(QStringLiteral("&Arquivo..."), this);
    bbArquivo->setObjectName(QStringLiteral("bbArquivo"));
    bbArquivo->setVisible(m_semCamera);
    bbSeleciona = new QPushButton(QStringLiteral("&Seleciona"), this);
    bbSeleciona->setObjectName(QStringLiteral("bbSeleciona"));
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    for (QPushButton* p : { bbArquivo, bbSeleciona, bbFecha }) {
        // Buttons in a Qt dialog are auto-default, so Enter could otherwise press one of them.
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    v->addLayout(b);

    connect(cboVideoDevices, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0)
            return;
        m_camera->select(cboVideoDevices->itemText(i));
        // A choice made before the window is visible selects the camera without starting it.
        if (isVisible())
            m_camera->start();
    });
    connect(m_camera.get(), &cam::Camera::frameCaptured, this, &TfrmEmpregadoFoto::aoCapturar);
    connect(m_camera.get(), &cam::Camera::captureFailed, this, [](const QString&) { Dialogos::erro(kErroLeitura); });
    // The file's picture shows the crop the zoom will store.
    for (QSlider* s : { slZoom, slCentroX, slCentroY })
        connect(s, &QSlider::valueChanged, this, &TfrmEmpregadoFoto::mostraArquivo);
    connect(bbSeleciona, &QPushButton::clicked, this, &TfrmEmpregadoFoto::seleciona);
    connect(bbArquivo, &QPushButton::clicked, this, &TfrmEmpregadoFoto::escolheArquivo);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

TfrmEmpregadoFoto::~TfrmEmpregadoFoto() = default;

void TfrmEmpregadoFoto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event again when the window returns, for instance from being minimized; the
    // notice and the remembered camera belong to the first one.
    if (m_mostrada)
        return;
    m_mostrada = true;
    if (m_semCamera) {
        Dialogos::aviso(kSemCamera);
        return;
    }
    // The camera of last time, when it is still attached; else none.
    const QString nome = zk::os::readIniValue(m_ini, kSecao, kChave);
    // findText() gives -1 for a name no longer in the list, which leaves the box on its
    // placeholder like an empty name does.
    const int i = nome.isEmpty() ? -1 : cboVideoDevices->findText(nome);
    {
        // The window already counts as visible here, so without the blocker the box's handler
        // would select and start the camera and the lines below would do it again.
        const QSignalBlocker b(cboVideoDevices);
        cboVideoDevices->setCurrentIndex(i);
    }
    if (i >= 0 && m_camera->select(nome))
        m_camera->start();
}

// accept(), reject() and the window's close button all come through here. With no camera chosen an
// empty name is written, which the next first show reads as none.
void TfrmEmpregadoFoto::done(int r)
{
    // Remembered on every close, "&Seleciona" or "Fecha".
    zk::os::writeIniValue(m_ini, kSecao, kChave, cboVideoDevices->currentText());
    m_camera->stop();
    QDialog::done(r);
}

double TfrmEmpregadoFoto::centro(QSlider* s) const
{
    // The position as a fraction of the slider: 25 of 100 gives 0.25. Without the conversion to
    // double the division would be between integers and give 0 everywhere but at the maximum.
    return s->value() / double(s->maximum());
}

bool TfrmEmpregadoFoto::carregaArquivo(const QString& arquivo)
{
    // A failed read returns before m_imagemArquivo is touched, so the picture loaded earlier stays
    // in use.
    const QImage img = cam::readImageFile(arquivo);
    if (img.isNull()) {
        Dialogos::erro(kErroLeitura);
        return false;
    }
    m_imagemArquivo = img;
    mostraArquivo();
    return true;
}

void TfrmEmpregadoFoto::mostraArquivo()
{
    // The crop starts from the whole loaded image each time, so moving the sliders back restores
    // what an earlier crop cut off. Without a loaded file, slider moves do nothing here.
    if (!m_imagemArquivo.isNull())
        lArquivo->setPixmap(
            QPixmap::fromImage(cam::applyZoom(m_imagemArquivo, slZoom->value(), centro(slCentroX), centro(slCentroY))));
}

void TfrmEmpregadoFoto::escolheArquivo()
{
    const QString a = QFileDialog::getOpenFileName(
        this, QStringLiteral("Foto do empregado"), QString(), QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp)"));
    if (!a.isEmpty())
        carregaArquivo(a);
}

void TfrmEmpregadoFoto::seleciona()
{
    if (m_semCamera) {
        if (m_imagemArquivo.isNull()) {
            Dialogos::erro(kSemCamera);
            return;
        }
        aoCapturar(m_imagemArquivo);
        return;
    }
    if (m_camera->selected().isEmpty()) {
        Dialogos::erro(QStringLiteral("Selecione primeiro a câmera de vídeo."));
        return;
    }
    // Nothing is returned here: the dialog stays open until frameCaptured brings the frame to
    // aoCapturar(), or captureFailed shows the error.
    m_camera->capture();
}

void TfrmEmpregadoFoto::aoCapturar(const QImage& quadro)
{
    // The crop is computed again from the full picture with the sliders' present values. An empty
    // result keeps the dialog open, so the user can try again.
    const QByteArray jpeg = cam::toJpeg(cam::applyZoom(quadro, slZoom->value(), centro(slCentroX), centro(slCentroY)));
    if (jpeg.isEmpty()) {
        Dialogos::erro(kErroLeitura);
        return;
    }
    // Stored before accept(), so a caller finds the bytes in foto() as soon as the dialog has
    // closed.
    m_foto = jpeg;
    accept();
}

// Zoom ---------------------------------------------------------------------

TfrmEmpregadosCadFotoZoom::TfrmEmpregadosCadFotoZoom(TDMBase& dm, int empregado, QWidget* parent)
    : QDialog(parent)
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setObjectName(QStringLiteral("frmEmpregadosCadFotoZoom"));
    setWindowTitle(QStringLiteral("Zoom da Foto"));
    auto* v = new QVBoxLayout(this);
    FotoEmpregado = new QLabel(this);
    FotoEmpregado->setObjectName(QStringLiteral("FotoEmpregado"));
    FotoEmpregado->setFixedSize(366, 445);
    FotoEmpregado->setAlignment(Qt::AlignCenter);
    FotoEmpregado->hide();
    v->addWidget(FotoEmpregado);
    auto* fecha = new QPushButton(QStringLiteral("Fecha"), this);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    fecha->setAutoDefault(false);
    v->addWidget(fecha, 0, Qt::AlignRight);
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
    QByteArray bytes;
    // Before "::" C++ looks up only namespaces and types, so this FotoEmpregado is not the label
    // member of the same name. If no bytes arrive, the label stays hidden.
    Dialogos::protege([&] { bytes = FotoEmpregado::fotoAntiga(dm.dbTolvane(), empregado); });
    QImage img;
    if (!bytes.isEmpty() && img.loadFromData(bytes)) {
        // Scaled to fit whole inside the label, smaller pictures being enlarged: 800 x 600 becomes
        // about 366 x 274 in the 366 x 445 label.
        FotoEmpregado->setPixmap(
            QPixmap::fromImage(img).scaled(FotoEmpregado->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        FotoEmpregado->show();
    }
    Geral::CriaFundo(this);
}
