/*
 * Builds a window that turns typed text into a QR code picture and saves it as a JPEG. The
 * constructor lays out the controls, connects them and draws once; after that a change of text,
 * encoding, margin or colour ends in desenha(), which rebuilds m_imagem and shows it. salva()
 * writes that same m_imagem, so the file holds the picture last drawn. The file picker is held
 * once for the process, not per window.
 */
#include "core/screens/GeradorQRCode.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FieldBinder.h"
#include "platform/report/Geral2Imagens.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// Side in pixels of the blank picture, of the label and of the size asked of GeraQRCode.
constexpr int Lado = 300;

QString dialogoArquivo(QWidget* parent)
{
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("Salvar QR Code"), QString(), QStringLiteral("Imagem JPEG (*.jpg)"));
}

TfrmGeradorQRCode::EscolheArquivo& escolheArquivo()
{
    static TfrmGeradorQRCode::EscolheArquivo f = &dialogoArquivo;
    return f;
}

} // namespace

// An empty function brings the dialog back, so salva() can call the stored picker without a test:
// calling an empty std::function would throw.
void TfrmGeradorQRCode::setEscolheArquivo(EscolheArquivo escolhe)
{
    escolheArquivo() = escolhe ? std::move(escolhe) : EscolheArquivo(&dialogoArquivo);
}

TfrmGeradorQRCode::TfrmGeradorQRCode(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGeradorQRCode"));
    setWindowTitle(QStringLiteral("Gerador de QR Code"));
    // No record behind the boxes: the builder lays them out unbound.
    m_semDados = new zk::data::DataSet(dm.dbTolvane(), this);
    m_binder = new zk::grid::FieldBinder(m_semDados, this);

    auto* raiz = new QHBoxLayout(this);
    auto* campos = new QWidget(this);
    raiz->addWidget(campos, 1);
    Formulario f(*m_binder, campos, dm.dbTolvane());
    mmTexto = f.memo(
        { .name = QStringLiteral("mmTexto"), .label = QStringLiteral("Informe o texto a ser codificado no QR Code") },
        6);
    cmbEncoding = f.options({ .name = QStringLiteral("cmbEncoding"), .label = S("Tipo de codificação") },
        zk::grid::Option::texts({ QStringLiteral("ISO-8859-1") }));
    // Set before the signals are connected below, as is the margin, so desenha() does not run
    // while imgQrCode is still null.
    cmbEncoding->setCurrentIndex(0);
    edtZonaQuieta = new QSpinBox(campos);
    edtZonaQuieta->setObjectName(QStringLiteral("edtZonaQuieta"));
    edtZonaQuieta->setRange(0, 20);
    edtZonaQuieta->setValue(2);
    f.add(edtZonaQuieta, QStringLiteral("Margem interna"));
    cbCorImagem = new QPushButton(campos);
    cbCorImagem->setObjectName(QStringLiteral("cbCorImagem"));
    f.add(cbCorImagem, QStringLiteral("Cor da imagem"));
    cbCorFundo = new QPushButton(campos);
    cbCorFundo->setObjectName(QStringLiteral("cbCorFundo"));
    f.add(cbCorFundo, QStringLiteral("Cor do fundo"));
    auto* btnSalvar = new QPushButton(QStringLiteral("&Salvar"), campos);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    f.add(btnSalvar, QString());
    auto* bbFecha = new QPushButton(QStringLiteral("Fecha"), campos);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    // Buttons in a QDialog are auto-default; turning it off keeps Enter from closing the window
    // through this one.
    bbFecha->setAutoDefault(false);
    f.add(bbFecha, QString());
    connect(bbFecha, &QPushButton::clicked, this, &QWidget::close);

    auto* direita = new QVBoxLayout;
    auto* titulo = new QLabel(S(":: Visualização do QRCode"), this);
    titulo->setObjectName(QStringLiteral("lVisualizacao"));
    direita->addWidget(titulo);
    imgQrCode = new QLabel(this);
    imgQrCode->setObjectName(QStringLiteral("imgQrCode"));
    imgQrCode->setFixedSize(Lado, Lado);
    direita->addWidget(imgQrCode);
    direita->addStretch(1);
    raiz->addLayout(direita);

    pintaBotao(cbCorImagem, m_corImagem);
    pintaBotao(cbCorFundo, m_corFundo);
    connect(mmTexto, &QPlainTextEdit::textChanged, this, &TfrmGeradorQRCode::desenha);
    connect(cmbEncoding, &QComboBox::currentIndexChanged, this, &TfrmGeradorQRCode::desenha);
    connect(edtZonaQuieta, &QSpinBox::valueChanged, this, &TfrmGeradorQRCode::desenha);
    connect(cbCorImagem, &QPushButton::clicked, this, [this] { escolheCor(m_corImagem, cbCorImagem); });
    connect(cbCorFundo, &QPushButton::clicked, this, [this] { escolheCor(m_corFundo, cbCorFundo); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { salva(); });

    Geral::CriaFundo(this);
    desenha();
}

TfrmGeradorQRCode::~TfrmGeradorQRCode() = default;

// Shows the colour as the button's own background, with its code as the text. Lightness runs from
// 0 to 255 and below 128 the text is white: black (0) and pure red (127) get white text, white
// (255) gets black.
void TfrmGeradorQRCode::pintaBotao(QPushButton* botao, const QColor& cor)
{
    botao->setText(cor.name().toUpper());
    botao->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2;")
            .arg(cor.name(), cor.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black")));
}

// `cor` refers to the member itself (m_corImagem or m_corFundo), so the assignment below changes
// what desenha() reads.
void TfrmGeradorQRCode::escolheCor(QColor& cor, QPushButton* botao)
{
    const QColor nova = QColorDialog::getColor(cor, this);
    // A cancelled colour dialog returns an invalid colour; the former one stays and nothing is
    // redrawn.
    if (!nova.isValid())
        return;
    cor = nova;
    pintaBotao(botao, cor);
    desenha();
}

void TfrmGeradorQRCode::defineCorImagem(const QColor& cor)
{
    m_corImagem = cor;
    pintaBotao(cbCorImagem, cor);
    desenha();
}

void TfrmGeradorQRCode::defineCorFundo(const QColor& cor)
{
    m_corFundo = cor;
    pintaBotao(cbCorFundo, cor);
    desenha();
}

void TfrmGeradorQRCode::desenha()
{
    // The picture is cleared first: an empty text (or one that cannot be
    // encoded) leaves it white.
    m_imagem = QImage(Lado, Lado, QImage::Format_RGB32);
    m_imagem.fill(Qt::white);
    // The background colour goes before the module colour, and the encoding goes as its index in
    // the list, not as its text.
    const QImage qr = Funcoes::GeraQRCode(QSize(Lado, Lado), mmTexto->toPlainText(), m_corFundo, m_corImagem,
        cmbEncoding->currentIndex(), edtZonaQuieta->value());
    // A null result keeps the white picture from above, whatever the background colour is; salva()
    // would then write that blank square.
    if (!qr.isNull())
        m_imagem = qr;
    imgQrCode->setPixmap(QPixmap::fromImage(m_imagem));
}

bool TfrmGeradorQRCode::salva()
{
    QString arquivo = NomeArquivo;
    if (arquivo.isEmpty()) {
        arquivo = escolheArquivo()(this);
        if (arquivo.isEmpty())
            return false;
        // Remembered, so the next save writes to the same file without asking.
        NomeArquivo = arquivo;
    }
    // Written beside and moved over the name at the end: a failure leaves
    // the former file (or none) in place.
    QSaveFile f(arquivo);
    // The tests stop at the first failure, so commit() runs only once the file was opened and the
    // JPEG was written to it.
    if (!f.open(QIODevice::WriteOnly) || !m_imagem.save(&f, "JPG", 100) || !f.commit()) {
        f.cancelWriting();
        Dialogos::erro(S("Não foi possível gravar a imagem do QR Code em\n%1").arg(arquivo));
        return false;
    }
    return true;
}

void registraGeradorQRCode()
{
    // The data module is looked up when the screen is opened, not at registration; without one the
    // opener returns null.
    Telas::registra(QStringLiteral("TfrmGeradorQRCode"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmGeradorQRCode(*dm, parent) : nullptr;
    });
}
