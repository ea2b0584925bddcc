// The employee photo: the capture screen over a fake camera (the camera
// remembered by name, the zoom's crop, an image file on a machine without a
// camera) and the employee screen keeping the photo per CPF (a capture while
// editing waits for the save, "&Cancela" drops it, "&Limpa" + "&Grava"
// removes it, a capture while browsing is stored at once, no CPF no photo).
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "platform/camera/FakeCamera.h"
#include "platform/data/Connection.h"
#include "platform/os/IniFile.h"
#include "registry/employees/Empregados.h"
#include "registry/employees/FotoEmpregado.h"
#include "registry/employees/screens/EmpregadoCad.h"
#include "registry/employees/screens/EmpregadoFoto.h"
#include "registry/employees/screens/TelasEmpregados.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::value;
namespace cam = zk::camera;

namespace {

// Left half red, right half blue.
QImage quadro()
{
    // The frame has the camera's own size, and its two colours make a crop or a mirrored picture
    // differ from the original.
    QImage f(cam::kFrameSize, QImage::Format_RGB32);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            f.setPixel(x, y, x < f.width() / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return f;
}

// Decodes the stored bytes and, when asked, tells their format, which QImageReader finds from the
// content. The format is read before the picture, while the device is still at its start.
QImage decodifica(const QByteArray& bytes, QByteArray* formato = nullptr)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    if (formato)
        *formato = r.format();
    return r.read();
}

// Installs a fake camera factory for the scope of a test.
class CameraFalsa {
public:
    explicit CameraFalsa(QStringList nomes, QImage frame = quadro())
    {
        // The names and the frame are copied into the factory, so each screen opened in this scope
        // gets a new camera with the same devices and picture. The previous factory is kept for
        // the destructor.
        m_antes = cam::setFactory([nomes, frame] { return std::make_unique<cam::FakeCamera>(nomes, frame); });
    }
    // Puts the previous factory back. Nested guards have to end in reverse order, which block
    // scope ensures.
    ~CameraFalsa() { cam::setFactory(std::move(m_antes)); }

private:
    cam::Factory m_antes;
};

// Runs `f` on the capture screen once it is shown modally.
void naCaptura(std::function<void(TfrmEmpregadoFoto&)> f)
{
    // Call this before the click that opens the screen: that click does not return while the
    // screen is modal, so a timer looks for it every 5 ms from within the event loop.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        if (auto* d = qobject_cast<TfrmEmpregadoFoto*>(QApplication::activeModalWidget())) {
            // Stopped before f runs, because f may process events and a further tick would run it
            // a second time.
            timer->stop();
            timer->deleteLater();
            f(*d);
        }
    });
    timer->start();
}

// Runs the program's data module on the test database, with one client selected and full rights,
// so the tests go through the real screens and storage with only the camera replaced.
class FotoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base class's connection is closed first, as the data module opens the same database
        // file.
        db().close();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        ASSERT_TRUE(dm->conectado(cfg));
        cli = makeClient(dm->dbTolvane(), 17, QStringLiteral("METALÚRGICA AURORA"));
        dm->cliente().seleciona(cli.id);
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdEmpresaSel = 1;
            s.IdUsuarioSel = 1;
            // Full rights, so a refusal in these tests comes from the photo rules.
            s.Direitos = Rights::daChave(Direitos::chaveTotal());
        });
        Telas::limpa();
        // For the capture screens a test builds itself; the one opened from the employee screen
        // uses the user's own INI file.
        ini = tempDir() + QStringLiteral("/VelmoraWork.INI");
    }
    void TearDown() override
    {
        // Releases the data module and its connection before the base class takes the database
        // down.
        dm.reset();
        DbTest::TearDown();
    }
    auto& c() { return dm->dbTolvane(); }
    // Saves through the same rules as the program and returns the new employee's code. An empty
    // CPF is accepted, which the test without a document relies on.
    int empregado(const Cliente& cl, const QString& nome, const QString& cpf)
    {
        Empregados::Contexto ctx;
        ctx.idClienteSel = cl.id;
        ctx.idEmpresa = 1;
        ctx.idUsuario = 1;
        ctx.agora = QDateTime::currentDateTime();
        return Empregados::salva(c(), makeEmployee(cl, nome, cpf), ctx).codigo;
    }
    // Shows the screen on the employee's maintenance tab.
    void abre(TfrmEmpregadoCad& t, const QString& nome)
    {
        t.show();
        // Lets the events queued by show run before the controls are used.
        QTest::qWait(0);
        t.cgPermanecer->setChecked(true); // no record list after a save
        t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(nome);
        t.bbBusca->click();
        ASSERT_GE(t.lista().rowCount(), 1);
        t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
    }
    // "&Altera" on the maintenance tab (a save with "Permanecer" goes back to the list).
    void altera(TfrmEmpregadoCad& t)
    {
        t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
        botao(t, "bbAltera")->click();
        ASSERT_TRUE(t.editando());
    }
    QPushButton* botao(TfrmEmpregadoCad& t, const char* nome) { return t.findChild<QPushButton*>(QLatin1String(nome)); }
    // Reads what is stored, which during an edit can differ from what the screen shows.
    QByteArray fotoGravada(const char* cpf) { return FotoEmpregado::le(c(), QString::fromLatin1(cpf)); }
    // Counts only rows that hold a picture; a row whose FOTO is null does not count.
    int linhasFoto()
    {
        return value(c(), QStringLiteral("SELECT COUNT(*) FROM FOTO_EMPREGADOS WHERE FOTO IS NOT NULL")).toInt();
    }

    std::unique_ptr<TDMBase> dm;
    Cliente cli;
    QString ini;
};

} // namespace

TEST_F(FotoTest, CameraLembradaPeloNomeENenhumaQuandoDesligada)
{
    zktest::DialogosGuard d;
    {
        // The block ends this guard before the one with a single camera is installed below.
        CameraFalsa camera({ QStringLiteral("CAM A"), QStringLiteral("CAM B") });
        {
            TfrmEmpregadoFoto f(nullptr, ini);
            f.show();
            QTest::qWait(0);
            // With two cameras and none remembered, the screen chooses neither and asks for a
            // choice.
            EXPECT_EQ(f.cboVideoDevices->currentIndex(), -1);
            EXPECT_EQ(f.cboVideoDevices->placeholderText(), QStringLiteral("SELECT FIRST A VIDEO CAPTURE DEVICE"));
            f.cboVideoDevices->setCurrentIndex(1);
            // Closed without taking a photo: the chosen name must be in the INI file all the same.
            f.bbFecha->click();
        }
        EXPECT_EQ(zk::os::readIniValue(ini, QStringLiteral("VideoCaptureDevice"), QStringLiteral("VD_DEVICE")),
            QStringLiteral("CAM B"));
        // The next capture (the program started again: a new screen) chooses it.
        TfrmEmpregadoFoto f(nullptr, ini);
        f.show();
        QTest::qWait(0);
        EXPECT_EQ(f.cboVideoDevices->currentText(), QStringLiteral("CAM B"));
        EXPECT_EQ(f.camera().selected(), QStringLiteral("CAM B"));
        // The cast holds because the installed factory makes only FakeCamera objects.
        EXPECT_TRUE(static_cast<cam::FakeCamera&>(f.camera()).running);
        f.reject();
    }
    // Camera B unplugged: no choice, nothing started.
    CameraFalsa camera({ QStringLiteral("CAM A") });
    TfrmEmpregadoFoto f(nullptr, ini);
    f.show();
    QTest::qWait(0);
    // The remembered name is not replaced by the camera that is present: CAM A is listed but not
    // chosen.
    EXPECT_EQ(f.cboVideoDevices->currentIndex(), -1);
    EXPECT_TRUE(f.camera().selected().isEmpty());
    EXPECT_FALSE(static_cast<cam::FakeCamera&>(f.camera()).running);
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
}

TEST_F(FotoTest, SelecionaAplicaOZoomComoCorte)
{
    zktest::DialogosGuard d;
    CameraFalsa camera({ QStringLiteral("CAM A") });
    // With the name already stored, the screen selects the camera on opening and has a frame to
    // take.
    zk::os::writeIniValue(
        ini, QStringLiteral("VideoCaptureDevice"), QStringLiteral("VD_DEVICE"), QStringLiteral("CAM A"));
    TfrmEmpregadoFoto f(nullptr, ini);
    f.show();
    QTest::qWait(0);
    EXPECT_EQ(f.slZoom->minimum(), 1000);
    EXPECT_EQ(f.slZoom->maximum(), 20000);
    EXPECT_EQ(f.slZoom->singleStep(), 100);
    f.slZoom->setValue(2000);
    // The centre sliders count in percent: 25 and 50 reach the crop as 0.25 and 0.5, while the
    // zoom value goes through unchanged.
    f.slCentroX->setValue(25);
    f.slCentroY->setValue(50);
    f.bbSeleciona->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    QByteArray formato;
    const QImage foto = decodifica(f.foto(), &formato);
    EXPECT_EQ(formato, "jpeg");
    // Comparing bytes works because the same picture encoded twice gives the same JPEG.
    EXPECT_EQ(f.foto(), cam::toJpeg(cam::applyZoom(quadro(), 2000, 0.25, 0.5)));
    // The left quarter only: no blue anywhere.
    EXPECT_GT(qRed(foto.pixel(310, 120)), 200);
    // JPEG does not keep colours exactly, so red and blue are held to limits instead of 255 and 0.
    EXPECT_LT(qBlue(foto.pixel(310, 120)), 60);
}

TEST_F(FotoTest, SemCameraUmArquivoPNGViraJPEG)
{
    zktest::DialogosGuard d;
    // An empty device list stands for a machine without a camera.
    CameraFalsa camera({});
    QImage png(640, 480, QImage::Format_RGB32);
    png.fill(qRgb(0, 160, 0));
    const QString arquivo = tempDir() + QStringLiteral("/foto.png");
    ASSERT_TRUE(png.save(arquivo, "PNG"));
    TfrmEmpregadoFoto f(nullptr, ini);
    f.show();
    QTest::qWait(0);
    ASSERT_TRUE(f.semCamera());
    // Opening gives a single message, and the file button is then offered in place of the camera.
    EXPECT_EQ(d->mostrados.size(), 1);
    EXPECT_TRUE(d->textos().join(u'|').contains(QStringLiteral("Nenhuma câmera")));
    EXPECT_TRUE(f.bbArquivo->isVisible());
    // A failed load returns false with a message and leaves the screen usable, as the next load
    // shows.
    EXPECT_FALSE(f.carregaArquivo(tempDir() + QStringLiteral("/nao-existe.bmp")));
    EXPECT_TRUE(d->mostrou(QStringLiteral("Ocorream erros la leitura da imagem")));
    ASSERT_TRUE(f.carregaArquivo(arquivo));
    f.bbSeleciona->click();
    QByteArray formato;
    const QImage foto = decodifica(f.foto(), &formato);
    EXPECT_EQ(formato, "jpeg");
    // Whatever the file's format and size, the result is a JPEG of the camera's frame size.
    EXPECT_EQ(foto.size(), cam::kFrameSize);
}

TEST_F(FotoTest, FotoDaEdicaoEsperaAGravacaoECancelaADescarta)
{
    zktest::DialogosGuard d;
    CameraFalsa camera({ QStringLiteral("CAM A") });
    // The employee screen opens the capture screen itself, so the camera's name goes into the
    // user's INI file instead of the fixture's.
    zk::os::writeIniValue(Geral::ArquivoIniUsuario(), QStringLiteral("VideoCaptureDevice"), QStringLiteral("VD_DEVICE"),
        QStringLiteral("CAM A"));
    // Mirrored, blue is on the left, so the old photo's bytes cannot be taken for those of a new
    // capture.
    const QByteArray antiga = cam::toJpeg(quadro().mirrored(true, false));
    // Stored before an employee exists: the photo belongs to the CPF, not to a registration.
    FotoEmpregado::grava(c(), QString::fromLatin1(kCPF), antiga);
    empregado(cli, QStringLiteral("ANA"), QString::fromLatin1(kCPF));
    // The same person employed by another client.
    const Cliente outro = makeClient(c(), 18, QStringLiteral("OUTRA"));
    empregado(outro, QStringLiteral("ANA"), QString::fromLatin1(kCPF));

    TfrmEmpregadoCad t(*dm);
    abre(t, QStringLiteral("ANA"));
    ASSERT_FALSE(t.ImgFoto->pixmap().isNull());
    // Clearing is not offered while browsing, only during an edit.
    EXPECT_FALSE(t.bbLimpa->isEnabled());

    // Captured while editing, then cancelled: the stored photo stays.
    altera(t);
    naCaptura([](TfrmEmpregadoFoto& f) { f.bbSeleciona->click(); });
    t.bbCaptura->click();
    // The capture was accepted, yet the stored photo is still the old one: during an edit it is
    // held by the screen.
    EXPECT_EQ(fotoGravada(kCPF), antiga);
    // Queued before the click, because cancelling asks for confirmation and takes its answer from
    // this queue.
    d->respostas.enqueue(Dialogos::Botao::Sim);
    botao(t, "bbCancela")->click();
    ASSERT_FALSE(t.editando());
    d->mostrados.clear(); // the cancel's question
    EXPECT_EQ(fotoGravada(kCPF), antiga);

    // Captured while editing and saved: the save writes it.
    altera(t);
    naCaptura([](TfrmEmpregadoFoto& f) { f.bbSeleciona->click(); });
    t.bbCaptura->click();
    botao(t, "bbGrava")->click();
    ASSERT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(fotoGravada(kCPF), cam::toJpeg(quadro()));

    // Cleared and saved: gone, for both registrations of the CPF.
    altera(t);
    t.bbLimpa->click();
    EXPECT_TRUE(t.ImgFoto->pixmap().isNull());
    // Clearing empties the picture on the screen at once, but the stored photo goes only with the
    // save.
    EXPECT_FALSE(fotoGravada(kCPF).isEmpty());
    botao(t, "bbGrava")->click();
    ASSERT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    EXPECT_TRUE(fotoGravada(kCPF).isEmpty());
    // Not a single picture is left in the table, so neither registration can still show one.
    EXPECT_EQ(linhasFoto(), 0);

    // Captured while browsing: stored at once, and the other client's
    // registration shows it.
    naCaptura([](TfrmEmpregadoFoto& f) { f.bbSeleciona->click(); });
    // The save ended the edit, so this capture has no later save to wait for.
    t.bbCaptura->click();
    EXPECT_EQ(fotoGravada(kCPF), cam::toJpeg(quadro()));
    // The second screen works on the client selected when it opens, so the change comes first.
    dm->cliente().seleciona(outro.id);
    TfrmEmpregadoCad t2(*dm);
    abre(t2, QStringLiteral("ANA"));
    EXPECT_FALSE(t2.ImgFoto->pixmap().isNull());
    // Both registrations have the same name and CPF; the client's id proves that the other one is
    // on the screen.
    EXPECT_EQ(t2.registro().value(QStringLiteral("ID_CLIENTE")).toInt(), outro.id);
    // Nothing but the cancel's question, removed above, was shown during the whole sequence.
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
}

TEST_F(FotoTest, SemCPFCapturaELimpaSaoRecusadas)
{
    zktest::DialogosGuard d;
    CameraFalsa camera({ QStringLiteral("CAM A") });
    empregado(cli, QStringLiteral("SEM DOCUMENTO"), QString());
    TfrmEmpregadoCad t(*dm);
    abre(t, QStringLiteral("SEM DOCUMENTO"));
    // No answer is armed for the capture screen: the refusal has to come before it opens, as the
    // check for a modal window confirms.
    t.bbCaptura->click();
    EXPECT_TRUE(d->mostrou(FotoEmpregado::kSemCPF)) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The clear button is disabled while browsing and a click on it would do nothing, so the edit
    // comes first.
    altera(t);
    // Both refusals use the same text, so the earlier one must not count for the second.
    d->mostrados.clear();
    t.bbLimpa->click();
    EXPECT_TRUE(d->mostrou(FotoEmpregado::kSemCPF));
    // Counts rows with a null photo too: a refusal leaves no row of any kind.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM FOTO_EMPREGADOS")).toInt(), 0);
    // Storage refuses a blank CPF by itself, so the rule does not rest on the screen alone; a
    // single space counts as blank.
    EXPECT_THROW(FotoEmpregado::grava(c(), QStringLiteral(" "), cam::toJpeg(quadro())), zk::ValidationError);
}

TEST_F(FotoTest, ZoomMostraAFotoAntigaEmQualquerFormato)
{
    zktest::DialogosGuard d;
    const int codigo = empregado(cli, QStringLiteral("ANA"), QString::fromLatin1(kCPF));
    // A PNG: the older column holds the bytes of any picture file.
    QByteArray png;
    {
        // The inner block closes the buffer before the bytes are used.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(quadro().save(&b, "PNG"));
    }
    // Written straight into the employee's own column, with nothing stored under the CPF, so the
    // picture can only come from there.
    exec(c(), QStringLiteral("UPDATE EMPREGADO SET FOTO = :F WHERE CODIGO = :E"),
        { { QStringLiteral("F"), png }, { QStringLiteral("E"), codigo } });
    {
        TfrmEmpregadosCadFotoZoom z(*dm, codigo);
        EXPECT_EQ(z.windowTitle(), QStringLiteral("Zoom da Foto"));
        // The screen is never shown, so isVisible would be false in any case; isHidden tells
        // whether the label itself was hidden.
        EXPECT_FALSE(z.FotoEmpregado->isHidden());
        EXPECT_FALSE(z.FotoEmpregado->pixmap().isNull());
    }
    // Bytes that are no picture: hidden, without a message.
    exec(c(), QStringLiteral("UPDATE EMPREGADO SET FOTO = :F WHERE CODIGO = :E"),
        { { QStringLiteral("F"), QByteArray("not a picture") }, { QStringLiteral("E"), codigo } });
    // A new screen is built to read the changed bytes.
    TfrmEmpregadosCadFotoZoom z(*dm, codigo);
    EXPECT_TRUE(z.FotoEmpregado->isHidden());
    EXPECT_TRUE(d->textos().isEmpty());
    // The dismissed employee's view opens it through the opener registry.
    registraTelasEmpregados();
    EXPECT_TRUE(Telas::registrada(QStringLiteral("TfrmEmpregadosCadFotoZoom")));
    // This fixture clears the registry only in SetUp, so the openers registered here are removed
    // by the test itself.
    Telas::limpa();
}
