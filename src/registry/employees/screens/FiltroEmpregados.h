#pragma once
// The employee filter panel of the listings: the status and sex choices,
// "Data Admissão Nula", "Filtrar por pastas" and its folder range, built
// once and read back as the listing's filter (ListagemEmpregados::Filtros).
// The screen lays the pieces out where its form wants them:
//
//     m_filtro = new FiltroEmpregados(this, QStringLiteral("Status"));
//     meio->addWidget(m_filtro->status());
//     meio->addWidget(m_filtro->sexo());
//     marcas->addWidget(m_filtro->admissaoNula());
//     marcas->addWidget(m_filtro->filtrarPastas());
//     l->addWidget(m_filtro->pastas());
//     ...
//     f.comum = m_filtro->filtro();
//
// The folder range shows only while "Filtrar por pastas" is ticked. Also the
// radio group of the listing screens' other choices (`radios`).

#include "registry/employees/ListagemEmpregados.h"

#include <QObject>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QWidget;

class FiltroEmpregados : public QObject {
    Q_OBJECT
public:
    // `tituloStatus` heads the status choice ("Imprimir", "Status").
    FiltroEmpregados(QWidget* tela, const QString& tituloStatus);

    QGroupBox* status() const { return m_status; }
    QButtonGroup* grupoStatus() const { return m_rgStatus; }
    QGroupBox* sexo() const { return m_sexo; }
    QCheckBox* admissaoNula() const { return m_admissaoNula; }
    QCheckBox* filtrarPastas() const { return m_filtrarPastas; }
    QGroupBox* pastas() const { return m_pastas; }

    ListagemEmpregados::Filtros filtro() const;

    // A titled group of radio buttons named `nome`0, `nome`1, ..., the group
    // `nome`Grupo; the button of `inicial` checked.
    static QButtonGroup* radios(QGroupBox* caixa, const char* nome, const QStringList& itens, int inicial);

private:
    QGroupBox* m_status;
    QButtonGroup* m_rgStatus;
    QGroupBox* m_sexo;
    QButtonGroup* m_rgSexo;
    QCheckBox* m_admissaoNula;
    QCheckBox* m_filtrarPastas;
    QGroupBox* m_pastas;
    QLineEdit* m_pasta1;
    QLineEdit* m_pasta2;
};
