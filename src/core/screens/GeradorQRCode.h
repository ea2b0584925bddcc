#pragma once
// The QR code generator `TfrmGeradorQRCode` ("Gerador de QR Code"): the text,
// the encoding (one choice, the automatic one), the quiet zone and the two
// colours redraw the 300 x 300 picture (Funcoes::GeraQRCode) on every change;
// "&Salvar" writes the picture as a JPEG of quality 100 to `NomeArquivo`
// (asked with a file dialog when empty), never leaving half a file under
// that name, and says so when it cannot. Registered with the opener registry
// by registraGeradorQRCode().

#include <QColor>
#include <QDialog>
#include <QImage>

#include <functional>

class TDMBase;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace zk::data {
class DataSet;
}
namespace zk::grid {
class FieldBinder;
}

class TfrmGeradorQRCode : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGeradorQRCode(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmGeradorQRCode() override;

    QString NomeArquivo; // the file "&Salvar" writes

    // The file picker of "&Salvar" when NomeArquivo is empty; tests replace it
    // (empty: the dialog). Returns the path or empty.
    using EscolheArquivo = std::function<QString(QWidget* parent)>;
    static void setEscolheArquivo(EscolheArquivo escolhe);

    void defineCorImagem(const QColor& cor); // the modules ("Cor da imagem")
    void defineCorFundo(const QColor& cor); // the light part ("Cor do fundo")
    QColor corImagem() const { return m_corImagem; }
    QColor corFundo() const { return m_corFundo; }

    void desenha(); // draws the picture from the current choices
    bool salva(); // "&Salvar": false when nothing was written
    QImage imagem() const { return m_imagem; }

private:
    void escolheCor(QColor& cor, QPushButton* botao);
    static void pintaBotao(QPushButton* botao, const QColor& cor);

    zk::data::DataSet* m_semDados = nullptr;
    zk::grid::FieldBinder* m_binder = nullptr;
    QPlainTextEdit* mmTexto = nullptr;
    QComboBox* cmbEncoding = nullptr;
    QSpinBox* edtZonaQuieta = nullptr;
    QPushButton* cbCorImagem = nullptr;
    QPushButton* cbCorFundo = nullptr;
    QLabel* imgQrCode = nullptr;
    QColor m_corImagem = Qt::black;
    QColor m_corFundo = Qt::white;
    QImage m_imagem;
};

// Registers "TfrmGeradorQRCode" with the opener registry (the program's TDMBase).
void registraGeradorQRCode();
