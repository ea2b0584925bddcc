#pragma once
// A picture stored in a blob column of a registry's record (an equipment's
// photo, a calibration certificate): the picture with its "Abre" and "Limpa"
// buttons. "Abre" reads a JPEG file into the column, "Limpa" sets it to
// null; both act only while the record is edited. A file that cannot be
// read leaves the column as it was and says "Erro ao tentar ler arquivo de
// imagem". Used by the equipment, measuring-instrument and dismissed
// employee screens.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace zk::data {
class DataSet;
}

class CaixaImagem : public QWidget {
    Q_OBJECT
public:
    // `nome` prefixes the object names (img<nome>, bbAbre<nome>, bbLimpa<nome>);
    // `abrindo` is the wait window's text while a stored picture loads.
    CaixaImagem(zk::data::DataSet& registro, const QString& coluna, const QString& nome, const QString& abrindo,
        QWidget* parent = nullptr);

    // Shows the record's picture, or hides the picture when it has none.
    void mostra();
    // The buttons follow the record's editing state.
    void setEditavel(bool editavel);
    // Reads `arquivo` into the column (while editing); false when refused.
    bool carrega(const QString& arquivo);
    void limpa();

    // The file dialog; tests replace it.
    std::function<QString(QWidget*)> escolheArquivo;

private:
    bool editando() const;

    zk::data::DataSet& m_registro;
    QString m_coluna;
    QString m_abrindo;
    QLabel* m_imagem;
    QPushButton* m_abre;
    QPushButton* m_limpa;
};
